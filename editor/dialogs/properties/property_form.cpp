#include "editor/dialogs/properties/property_form.h"

#include "common/model/data_set.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/fonts_manager.h"
#include "editor/controls/combo_boxes.h"
#include "editor/controls/h_align.h"
#include "editor/controls/pick_color.h"
#include "editor/dialogs/properties/picture_import.h"
#include "editor/dialogs/settings/address_picker.h"
#include "platform/message_box.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kLinesHeight = 72;

template <typename Control, typename T>
Step Bind(Control* control, T& value)
{
    control->SetValue(value);
    return Write([control, &value] { value = control->Value(); });
}

bool ApplyName(P_Element& element, const QString& name)
{
    if (name.isEmpty()) {
        element.GetInfo().ClearName();
        return true;
    }
    const RenameResult result = GetControlManager().RenameElement(element, name);
    if (result == RenameResult::NameTaken)
        ShowWarning(u"元件名称已经存在，请换其它名称！", u"Warning");
    if (result == RenameResult::NameRefused)
        ShowWarning(u"元件名称包含非法字符.\n第一个字符必须为字母，后面可以为字母/数字/下划线等！",
                    u"Warning");
    return result == RenameResult::Done;
}

// An address whose text still shows it stays as it is, with a bit that the text may not show and
// in its own spelling.
bool ApplyAddress(QLineEdit* edit, WithBit shown, PlcAddress& address)
{
    if (!RequireAddress(edit))
        return false;
    const std::optional<PlcAddress> entered =
        NormalizeAddress(edit->text(), GetChannelInfoManager());
    if (!entered)
        return Refuse(edit, u"无效的地址！");
    if (edit->text() != FormatAddress(address, shown))
        address = *entered;
    return true;
}

void EditAddressText(QLineEdit& edit, DataTypeMask types)
{
    QString text = edit.text();
    if (PickAddressText(types, text))
        edit.setText(text);
}

FontDescription DescribeFont(int font)
{
    return GetFontsManager().Describe(font).value_or(FontDescription());
}

} // namespace

Step Write(std::function<void()> write)
{
    return [write = std::move(write)] {
        write();
        return true;
    };
}

bool RequireAddress(QLineEdit* edit)
{
    return Require(edit, u"地址不能为空！");
}

PropertyForm::PropertyForm(Form form, P_Element& element)
    : Form(form)
    , m_element(element)
{
}

Step PropertyForm::Name(QStringView label)
{
    auto* edit = Add<QLineEdit>(label, GetElementName(m_element));
    return [edit, &element = m_element] { return ApplyName(element, edit->text().trimmed()); };
}

Step PropertyForm::Text(QStringView label, QString& text)
{
    auto* edit = Add<QLineEdit>(label, text);
    return Write([edit, &text] { text = edit->text(); });
}

Step PropertyForm::Lines(QStringView label, QString& text)
{
    auto* edit = Add<QPlainTextEdit>(label, text);
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(kLinesHeight);

    // The edit spells line ends and some blanks in its own way, so an untouched text is left alone.
    return Write([edit, &text] {
        if (edit->document()->isModified())
            text = edit->toPlainText();
    });
}

Step PropertyForm::Align(QStringView label, TextAlign& align)
{
    return Bind(Add<CCtrlHAlign>(label), align);
}

Step PropertyForm::PickColor(QStringView label, Color& color)
{
    return Bind(Add<CCtrlPickColor>(label), color);
}

Step PropertyForm::PickColors(QStringView label, std::initializer_list<CaptionedColor> colors)
{
    std::vector<QWidget*> buttons;
    std::vector<Step> steps;
    for (const auto& [caption, color] : colors) {
        auto* button = new CCtrlPickColor(caption);
        buttons.push_back(button);
        steps.push_back(Bind(button, color));
    }
    AddRow(label, buttons);
    return [steps] { return std::ranges::all_of(steps, &Step::operator()); };
}

Step PropertyForm::ReadOnly(QStringView label, bool& readOnly)
{
    auto* box = Add<QCheckBox>(label, u"  如果勾选，则只显示状态，不允许修改"_s);
    box->setChecked(readOnly);
    return Write([box, &readOnly] { readOnly = box->isChecked(); });
}

Step PropertyForm::Level(QStringView label, int& level)
{
    return Bind(Add<CCtrlUserLevel>(label), level);
}

Step PropertyForm::Font(QStringView label, int& font)
{
    auto* size = Add<CCtrlFontSize>(label);
    const FontDescription shown = DescribeFont(font);
    size->SetValue(shown.pointSize);
    return Write([=, &font] { font = GetFontsManager().GetFont(size->Value(), shown.bold); });
}

Step PropertyForm::FontWithBold(QStringView label, int& font)
{
    auto* size = new CCtrlFontSize;
    auto* bold = new QCheckBox(u"粗体"_s);
    AddRow(label, {size, bold});
    size->SetValue(DescribeFont(font).pointSize);
    bold->setChecked(DescribeFont(font).bold);
    return Write(
        [=, &font] { font = GetFontsManager().GetFont(size->Value(), bold->isChecked()); });
}

CCtrlPictureName* PropertyForm::AddPictureChooser(QStringView label, int picture)
{
    auto* names = new CCtrlPictureName;
    names->SetValue(picture);
    const auto import = [names] { names->SetValue(ImportPictureFile(GetPicturesManager())); };
    AddRow(label, {names, MakeButton(u"＋", import)});
    return names;
}

Field<CCtrlPictureName> PropertyForm::Picture(QStringView label, int& picture)
{
    CCtrlPictureName* names = AddPictureChooser(label, picture);
    return {names, Write([names, &picture] { picture = names->Value(); })};
}

Field<QLineEdit> PropertyForm::Address(QStringView label, PlcAddress& address,
                                       const std::function<DataTypeMask()>& browseFor)
{
    const DataTypeMask type = m_element.GetAccessType();
    const bool showsBit = !browseFor && type == DataTypeMask::Bool;
    const WithBit shown = showsBit ? WithBit::Yes : WithBit::No;
    auto* edit = new QLineEdit(FormatAddress(address, shown));
    const auto browse = [=] { EditAddressText(*edit, browseFor ? browseFor() : type); };
    AddRow(label, {edit, MakeButton(u"浏览...", browse)});
    return {edit, [edit, shown, &address] { return ApplyAddress(edit, shown, address); }};
}

} // namespace tessaro::editor
