#pragma once

#include "platform/strings.h"

#include <cstdint>
#include <memory>

namespace tessaro {

/// Empty, or a letter followed by letters, digits and underscores. Ideographs count as letters.
bool IsValidElementName(QStringView name);

/// The properties of a visual or of a page element.
class UIInfo {
public:
    virtual ~UIInfo() = default;

    /// A copy without the name.
    virtual std::unique_ptr<UIInfo> Clone() const = 0;

    /// Takes the properties and the size of another record of this class; the name and the
    /// position stay. A record of any other class is ignored.
    virtual void Assign(const UIInfo& other) = 0;

    virtual QString GetName() const = 0;

    /// False, and no change, unless IsValidElementName accepts the name.
    virtual bool SetName(const QString& name) = 0;
    virtual void ClearName() = 0;
};

/// The name in a record. It tells one element from the others, so it does not travel with the
/// record's other fields: a copy starts without a name, and assignment leaves the name alone.
class ElementName {
public:
    ElementName() = default;
    ElementName(const ElementName&) {}
    ElementName& operator=(const ElementName&) { return *this; }

    const QString& Get() const { return m_text; }
    bool Set(const QString& text);

    /// Moves whenever any name changes, which tells an index of names that it is out of date.
    static std::uint64_t Revision();

private:
    QString m_text;
};

} // namespace tessaro
