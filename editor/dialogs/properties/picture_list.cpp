#include "editor/dialogs/properties/picture_list.h"

#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kVisibleRows = 6;
constexpr int kFirstCachedPicture = 0;

} // namespace

PictureList::PictureList(PropertyForm form, const Pictures& pictures)
    : m_entries(pictures.begin(), pictures.end())
    , m_list(
          new ReportList(u"pictures", {{u"序号", 50}, {u"数据", 60}, {u"图片", 120}}, kVisibleRows))
{
    setParent(m_list);
    form.AddWide(m_list);
    m_picture = form.AddPictureChooser(u"图片名称：", kUnknownPicture);
    // Only if it is listed: the cache also knows the pictures of earlier projects.
    m_picture->setCurrentText(GetPicturesManager().GetPictureName(kFirstCachedPicture));
    m_value = form.Add<NumberEdit>(u"对应数值：");
    QPushButton* add = MakeButton(u"添  加", [this] { OnAdd(); });
    m_modify = MakeButton(u"修  改", [this] { OnModify(); });
    m_delete = MakeButton(u"删  除", [this] { OnDelete(); });
    form.AddRow({}, {add, m_modify, m_delete});

    m_modify->setEnabled(false);
    m_delete->setEnabled(false);
    FillPictureList();
    m_list->onSelect = [this](std::optional<int> row) { Select(row); };
}

void PictureList::OnAdd()
{
    const std::optional<Entry> entry =
        ReadPictureEntry({}, u"新添加的数据与已经存在的数据相同，请选择不同的数据！");
    if (!entry)
        return;
    m_entries.push_back(*entry);
    ClearFields();
    FillPictureList();
}

void PictureList::OnModify()
{
    const std::optional<int> row = m_list->SelectedRow();
    if (!row)
        return;
    const std::optional<Entry> entry =
        ReadPictureEntry(row, u"输入的数据与已经存在的数据相同，请选择不同的数据！");
    if (!entry)
        return;
    m_entries[*row] = *entry;
    FillPictureList();
}

void PictureList::OnDelete()
{
    const std::optional<int> row = m_list->SelectedRow();
    if (!row)
        return;
    m_entries.erase(m_entries.begin() + *row);
    FillPictureList();
    Select({});
}

void PictureList::Select(std::optional<int> row)
{
    if (row) {
        const auto [value, picture] = m_entries[*row];
        m_picture->SetValue(picture);
        m_value->SetValue(value);
    } else {
        ClearFields();
    }
    m_modify->setEnabled(row.has_value());
    m_delete->setEnabled(row.has_value());
}

void PictureList::ClearFields()
{
    m_picture->setCurrentIndex(-1);
    m_value->clear();
}

void PictureList::FillPictureList()
{
    std::vector<QStringList> rows;
    for (const auto& [value, picture] : m_entries) {
        rows.push_back({QString::number(rows.size() + 1), QString::number(value),
                        GetPicturesManager().GetPictureName(picture)});
    }
    m_list->SetRows(rows);
}

std::optional<PictureList::Entry> PictureList::ReadPictureEntry(std::optional<int> ownRow,
                                                                QStringView whenTaken) const
{
    std::uint16_t value = 0;
    if (!Require(m_picture, u"图片名称不能为空！")
        || !Require(m_value, u"对应的数据不能为空！", value))
        return std::nullopt;

    const auto holder = std::ranges::find(m_entries, value, &Entry::first);
    if (holder != m_entries.end() && holder - m_entries.begin() != ownRow) {
        RefuseWithError(whenTaken);
        return std::nullopt;
    }
    return Entry(value, m_picture->Value());
}

} // namespace tessaro::editor
