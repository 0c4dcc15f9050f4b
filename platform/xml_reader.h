#pragma once

#include "platform/strings.h"

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace tessaro {

struct XmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString text;                     ///< the element's own character data, not its children's
    std::vector<XmlElement> children; ///< in document order

    /// Empty when the element has no such attribute.
    QString Attribute(QStringView attributeName) const;
};

/// The root of a well-formed document, decoded as its byte-order mark or declaration says.
///
/// Only the five predefined entities and character references are known. A document that declares
/// or uses any other is refused, so nothing outside it is ever loaded and no text grows; so is one
/// nested far deeper than any of ours.
std::optional<XmlElement> ParseXml(const QByteArray& document);

/// The root of a file's document, provided that it bears the given name.
std::optional<XmlElement> LoadXmlFile(const QString& path, QStringView rootName);

} // namespace tessaro
