#include "common/visuals/control_manager.h"

#include <algorithm>

namespace tessaro {

PControl& ControlManager::Add(std::unique_ptr<PControl> element)
{
    PControl& added = *m_elements.emplace_back(std::move(element));
    if (IsIndexCurrent())
        Enter(added);
    return added;
}

std::unique_ptr<PControl> ControlManager::Remove(const PControl& element)
{
    const auto place = Find(element);
    if (place == m_elements.end())
        return nullptr;
    std::unique_ptr<PControl> removed = std::move(*place);
    m_elements.erase(place);
    m_indexRevision.reset();
    return removed;
}

void ControlManager::Clear()
{
    m_indexRevision.reset();
    const auto doomed = std::exchange(m_elements, {}); // their destructors find the list empty
}

void ControlManager::BringToTop(const PControl& element)
{
    if (const auto place = Find(element); place != m_elements.end())
        std::rotate(place, place + 1, m_elements.end());
}

void ControlManager::SendToBottom(const PControl& element)
{
    if (const auto place = Find(element); place != m_elements.end())
        std::rotate(m_elements.begin(), place, place + 1);
}

PControl* ControlManager::HitTestElement(Point point, HitTest which) const
{
    const auto hit = std::find_if(m_elements.rbegin(), m_elements.rend(), [&](const auto& element) {
        return (which == HitTest::AllElements || element->IsShown())
            && element->GetRect().Contains(point);
    });
    return hit == m_elements.rend() ? nullptr : hit->get();
}

PControl* ControlManager::FindByName(const QString& name) const
{
    const auto [first, end] = Index().equal_range(name);
    return first != end ? first->second : nullptr;
}

QStringList ControlManager::CollectNames() const
{
    QStringList names;
    for (const auto& [name, element] : Index())
        names.append(name);
    return names;
}

bool ControlManager::IsNameTaken(const PControl& element, const QString& name) const
{
    const auto [first, end] = Index().equal_range(name);
    return std::any_of(first, end, [&](const NameIndex::value_type& entry) {
        return &entry.second->GetInfo() != &element.GetInfo();
    });
}

RenameResult ControlManager::RenameElement(PControl& element, const QString& name)
{
    if (IsNameTaken(element, name))
        return RenameResult::NameTaken;
    return element.GetInfo().SetName(name) ? RenameResult::Done : RenameResult::NameRefused;
}

void ControlManager::RefreshElements()
{
    for (const auto& element : m_elements)
        element->Refresh();
}

std::vector<std::unique_ptr<PControl>>::iterator ControlManager::Find(const PControl& element)
{
    return std::ranges::find(m_elements, &element, &std::unique_ptr<PControl>::get);
}

bool ControlManager::IsIndexCurrent() const
{
    return m_indexRevision == ElementName::Revision();
}

void ControlManager::Enter(PControl& element) const
{
    if (QString name = GetElementName(element); !name.isEmpty())
        m_index.emplace(std::move(name), &element);
}

const ControlManager::NameIndex& ControlManager::Index() const
{
    if (!IsIndexCurrent()) {
        m_index.clear();
        for (const auto& element : m_elements)
            Enter(*element);
        m_indexRevision = ElementName::Revision();
    }
    return m_index;
}

ControlManager& GetControlManager()
{
    static ControlManager controls;
    return controls;
}

} // namespace tessaro
