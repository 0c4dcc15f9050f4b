#include "common/base/adapters.h"

#include <QNetworkInterface>

namespace tessaro {

QStringList ListAdapterAddresses()
{
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                addresses << entry.ip().toString();
                break;
            }
        }
    }
    return addresses;
}

} // namespace tessaro
