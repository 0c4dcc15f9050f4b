#pragma once

#include "common/visuals/control.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

enum class RenameResult { Done, NameTaken, NameRefused };

/// Whether hidden elements can be hit: in the editor they can, in Runner they cannot.
enum class HitTest { AllElements, ShownOnly };

/// Owns the elements of the open page, in z-order: the first is drawn first, the last is on top.
///
/// Look-ups by name see every change of a name, however it was made: the first one after a change
/// builds the index anew. Adding and naming elements, as a page is read, cost no sorting.
class ControlManager {
public:
    const std::vector<std::unique_ptr<PControl>>& Elements() const { return m_elements; }

    /// Puts an element on top.
    PControl& Add(std::unique_ptr<PControl> element);

    /// Takes an element out and hands it over, name and all; null when it is not listed.
    std::unique_ptr<PControl> Remove(const PControl& element);

    /// Deletes every element.
    void Clear();

    void BringToTop(const PControl& element);
    void SendToBottom(const PControl& element);

    /// The topmost element at a point, or null.
    PControl* HitTestElement(Point point, HitTest which) const;

    /// Null when no element bears the name, and for the empty name.
    PControl* FindByName(const QString& name) const;

    /// The names of the elements that have one, sorted by code unit.
    QStringList CollectNames() const;

    /// Whether another element bears the name. An element and its wrapper count as one.
    bool IsNameTaken(const PControl& element, const QString& name) const;

    RenameResult RenameElement(PControl& element, const QString& name);

    /// Calls Refresh of every element, from the bottom up.
    void RefreshElements();

private:
    using NameIndex = std::multimap<QString, PControl*>;

    std::vector<std::unique_ptr<PControl>>::iterator Find(const PControl& element);
    bool IsIndexCurrent() const;
    void Enter(PControl& element) const;
    const NameIndex& Index() const;

    std::vector<std::unique_ptr<PControl>> m_elements;
    mutable NameIndex m_index;
    mutable std::optional<std::uint64_t> m_indexRevision; ///< of the names, when it was right
};

ControlManager& GetControlManager();

} // namespace tessaro
