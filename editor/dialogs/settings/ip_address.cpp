#include "editor/dialogs/settings/ip_address.h"

#include "common/base/numbers.h"
#include "editor/controls/refusal.h"

namespace tessaro::editor {

bool ReadIpAddress(QLineEdit* field, QString& target)
{
    const QStringList parts = field->text().split(u'.');
    QStringList bytes;
    for (const QString& part : parts) {
        if (const std::optional<std::uint8_t> byte = ParseNumber<std::uint8_t>(part))
            bytes << QString::number(*byte);
    }
    if (parts.size() != 4 || bytes.size() != 4)
        return Refuse(field, u"无效的 IP 地址！");
    target = bytes.join(u'.');
    return true;
}

} // namespace tessaro::editor
