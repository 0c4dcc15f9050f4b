#pragma once

#include "editor/controls/report_list.h"
#include "editor/dialogs/properties/property_form.h"

#include <map>

namespace tessaro::editor {

/// The values of a dynamic picture with the picture that each selects, and the fields and buttons
/// that change them. It works on a list of its own, in the order in which the entries were added.
class PictureList : public QObject {
public:
    using Pictures = std::map<std::uint16_t, int>;

    /// Adds its widgets to the form, and goes away with them.
    PictureList(PropertyForm form, const Pictures& pictures);

    Pictures Value() const { return {m_entries.begin(), m_entries.end()}; }

private:
    using Entry = std::pair<std::uint16_t, int>;

    void OnAdd();
    void OnModify();
    void OnDelete();

    /// Shows a row's entry in the fields, or empties them.
    void Select(std::optional<int> row);
    void ClearFields();
    void FillPictureList();

    /// Refuses a value that a row other than `ownRow` has.
    std::optional<Entry> ReadPictureEntry(std::optional<int> ownRow, QStringView whenTaken) const;

    std::vector<Entry> m_entries;
    ReportList* m_list;
    CCtrlPictureName* m_picture;
    NumberEdit* m_value;
    QPushButton* m_modify;
    QPushButton* m_delete;
};

} // namespace tessaro::editor
