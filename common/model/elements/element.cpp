#include "common/model/elements/element.h"

#include "common/model/app_environment.h"
#include "common/model/elements/alarm_table.h"
#include "common/model/elements/record_classes.h"
#include "common/visuals/icons.h"
#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

constexpr Size kSmallButtonSize{50, 40};
constexpr Size kPictureButtonSize{64, 64};
constexpr float kPreviewShare = 0.3F;

// What a new element has beyond the defaults of its visual.

void SetUp(ElementInfo&) {}

void Resize(VisualInfo& info, Size size)
{
    info.rect = Rect::At(info.rect.TopLeft(), size);
}

void SetUp(ElementInfo_EditString& edit)
{
    edit.visual.info.text.text = u"abc"_s;
}

void SetUp(ElementInfo_ButtonGotoPage& button)
{
    button.visual.info.text.text = u"换页"_s;
}

void SetUp(ElementInfo_ButtonSetValue& button)
{
    Resize(button.visual.info, kSmallButtonSize);
    button.visual.info.text.text = u"置 ON"_s;
}

void SetUp(ElementInfo_ButtonNormOC& button)
{
    Resize(button.visual.info, kSmallButtonSize);
    button.visual.info.text.text = button.normallyOpen ? u"常开"_s : u"常闭"_s;
}

void SetUp(ElementInfo_ButtonMPicture& button)
{
    Resize(button.visual.info, kPictureButtonSize);
    button.offPicture = GetPicturesManager().LookupPictureIndex(u"button_gray_64.png"_s);
    button.onPicture = GetPicturesManager().LookupPictureIndex(u"button_green_64.png"_s);
    button.ShowOffPicture();
}

template <ElementTypeCode Type>
void SetUp(ElementInfo_AlarmTable<Type>& table)
{
    SetupAlarmTable(table.visual, Type == ElementTypeCode::AlarmList);
}

std::unique_ptr<P_Element> CreateElementAt(ElementTypeCode type, Point corner)
{
    std::unique_ptr<P_Element> element;
    WithRecordClass(type, [&]<typename Record>(std::type_identity<Record>) {
        auto record = std::make_unique<Record>();
        if constexpr (std::is_same_v<Record, ElementInfo_ButtonNormOC>)
            record->normallyOpen = type == ElementTypeCode::ButtonNormallyOpen;
        record->visual.SetRect(record->visual.GetRect().Translated(corner.x, corner.y));
        SetUp(*record);
        element = std::make_unique<P_Element>(std::move(record));
    });
    return element;
}

// What the visual shows in the editor, where no value arrives.

void Preview(ElementInfo&) {}

void Preview(ElementInfo_ProgBar& bar)
{
    ResetPreviewValue(bar.visual.info);
}

void Preview(ElementInfo_SlideBar& bar)
{
    ResetPreviewValue(bar.visual.info);
}

void Preview(ElementInfo_ButtonMPicture& button)
{
    button.ShowOffPicture();
}

void Preview(ElementInfo_MultiPicture& record)
{
    record.ShowFirstPicture();
}

void FitColumns(PControl& visual)
{
    if (auto* table = dynamic_cast<P_Table*>(&visual))
        FitAlarmTableColumns(*table);
}

// The caption at the bottom of an element: its address, or the page that it leads to.
template <typename Record>
QString BottomCaptionOf(const Record& record, const DisplayFlags& flags)
{
    if constexpr (std::is_same_v<Record, ElementInfo_ButtonGotoPage>) {
        return record.targetPage;
    } else if constexpr (requires { record.address; }
                         && !std::is_same_v<Record, ElementInfo_Alarm>) {
        const bool wholeWords =
            std::is_same_v<
                Record,
                ElementInfo_EditNumeric> || std::is_same_v<Record, ElementInfo_MultiPicture>;
        if (flags.addresses)
            return FormatAddress(record.address, wholeWords ? WithBit::No : WithBit::Yes);
    }
    return {};
}

} // namespace

P_Element::P_Element(std::unique_ptr<ElementInfo> record)
    : m_record(std::move(record))
{
}

std::unique_ptr<P_Element> P_Element::CloneElement() const
{
    std::unique_ptr<P_Element> copy = CreateElementAt(GetType(), GetRect().TopLeft());
    if (GetType() == ElementTypeCode::Alarm)
        copy->SetRect(GetRect()); // its record takes nothing, not even the size
    copy->m_record->Assign(*m_record);
    return copy;
}

void P_Element::SetRect(const Rect& rect)
{
    m_record->GetVisual().SetRect(rect);
    FitColumns(m_record->GetVisual());
}

void P_Element::Draw(CCanvas& canvas)
{
    const Rect rect = GetRect();
    m_record->GetVisual().Draw(canvas);
    DrawCaption(canvas, rect, TopCaption(), CaptionPlace::Top);
    if (!m_valid)
        DrawInvalidIcon(canvas, rect);
    DrawCaption(canvas, rect, BottomCaption(), CaptionPlace::Bottom);
}

Rect P_Element::GetDrawnRect(CCanvas& canvas) const
{
    if (!IsShown())
        return {};
    // Where its captions and its mark would be, whether or not it has them: that is all but free
    // to find, and it lies outside only an element smaller than them.
    const Rect rect = GetRect();
    return m_record->GetVisual()
        .GetDrawnRect(canvas)
        .United(CaptionRect(rect, CaptionPlace::Top))
        .United(CaptionRect(rect, CaptionPlace::Bottom))
        .United(InvalidIconRect(rect));
}

QString P_Element::TopCaption() const
{
    return GetAppEnvironment().displayFlags.names ? m_record->GetName() : QString();
}

QString P_Element::BottomCaption() const
{
    QString caption;
    VisitRecord(*m_record, [&](const auto& record) {
        caption = BottomCaptionOf(record, GetAppEnvironment().displayFlags);
    });
    return caption;
}

void P_Element::Refresh()
{
    Validate();
    VisitRecord(*m_record, [](auto& record) { Preview(record); });
    FitColumns(m_record->GetVisual());
}

ValidationCode P_Element::Validate()
{
    const ValidationCode code = ValidateRecord(*m_record);
    m_valid = code == ValidationCode::Valid;
    return code;
}

std::unique_ptr<P_Element> CreateElement(ElementTypeCode type)
{
    return CreateElementAt(type, {});
}

void ResetPreviewValue(BarProperties& bar)
{
    if (bar.minimum < bar.maximum) {
        const double span = bar.maximum - bar.minimum;
        bar.value = static_cast<std::int16_t>(span * kPreviewShare + bar.minimum);
    }
}

} // namespace tessaro
