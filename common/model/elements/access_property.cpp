#include "common/model/elements/access_property.h"

#include <algorithm>

namespace tessaro {

void AccessProperty::Name(ElementInfo& record)
{
    constexpr QStringView kName = u"element_name";
    if (IsLoading())
        ForEach(kName, [&](const QString& text) { record.SetName(text); });
    else if (QString name = record.GetName(); !name.isEmpty())
        AddProperty(kName, std::move(name));
}

void AccessProperty::PictureMap(QStringView name, std::map<std::uint16_t, int>& pictures)
{
    if (!IsLoading()) {
        for (auto& [value, picture] : pictures)
            AddProperty(name, QString::number(value) + u',' + FormatValue(PictureIndex{picture}));
        return;
    }
    ForEach(name, [&](const QString& text) {
        const auto [value, picture] = SplitAtChar(text, u',');
        ParseValue(picture, PictureIndex{pictures[LeadingNumber<std::uint16_t>(value)]});
    });
}

bool AccessProperty::Offers(QStringView name) const
{
    const auto isNamed = [&](const Property& property) { return property.name == name; };
    return IsLoading() && std::ranges::any_of(m_source->properties, isNamed);
}

void AccessProperty::AddProperty(QStringView name, QString value)
{
    m_target->properties.push_back({name.toString(), std::move(value)});
}

} // namespace tessaro
