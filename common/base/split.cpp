#include "common/base/split.h"

namespace tessaro {

QStringList SplitByComma(const QString& text)
{
    QStringList parts = text.split(u',');
    if (parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

std::pair<QString, QString> SplitAtChar(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, {}};
    return {text.first(at), text.sliced(at + 1)};
}

} // namespace tessaro
