#include "platform/xml_reader.h"

#include "platform/safe_file.h"

#include <QXmlStreamReader>

namespace tessaro {
namespace {

constexpr int kDeepestNesting = 64;

// Leaves the reader on the element's end tag, or in error.
XmlElement ReadElement(QXmlStreamReader& reader, int depth)
{
    XmlElement element{.name = reader.qualifiedName().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.emplace_back(attribute.qualifiedName().toString(),
                                        attribute.value().toString());

    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isCharacters())
            element.text += reader.text();
        else if (reader.isStartElement() && depth < kDeepestNesting)
            element.children.push_back(ReadElement(reader, depth + 1));
        else if (reader.isStartElement() || reader.isEntityReference() || reader.isDTD())
            reader.raiseError();
    }
    return element;
}

} // namespace

QString XmlElement::Attribute(QStringView attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

std::optional<XmlElement> ParseXml(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);

    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            root = ReadElement(reader, 1);
        else if (reader.isDTD() && reader.text().contains(u'['))
            reader.raiseError(); // the brackets hold the declarations
    }
    if (reader.hasError())
        return std::nullopt;
    return root;
}

std::optional<XmlElement> LoadXmlFile(const QString& path, QStringView rootName)
{
    const std::optional<QByteArray> document = ReadWholeFile(path);
    std::optional<XmlElement> root = document ? ParseXml(*document) : std::nullopt;
    if (!root || root->name != rootName)
        return std::nullopt;
    return root;
}

} // namespace tessaro
