#include "common/base/folder_mirror.h"
#include "common/ladder/checker.h"
#include "common/visuals/pictures_manager.h"
#include "runner/app/dialogs/login_dialogs.h"
#include "tests/runner/app/running_project.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/peers/modbus_server.h"

#include <QPaintEvent>
#include <QScreen>

#include <random>

// The rectangles of a region, for the messages of failed tests. Found by its argument's namespace.
static void PrintTo(const QRegion& region, std::ostream* out)
{
    for (const QRect& rect : region)
        *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << 'x' << rect.height()
             << ' ';
}

// Each tick redraws only what changed. After every tick, the canvas must equal a full redraw of the
// same state, and the window must show the canvas.

namespace tessaro::runner {
namespace {

using enum ElementTypeCode;

/// What a widget has painted since it was last asked.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }

    QRegion Take() { return std::exchange(m_painted, {}); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion m_painted;
};

testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << "the sizes differ";
    int differing = 0;
    QRect where;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* wanted = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if ((wanted[x] ^ got[x]) & RGB_MASK) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << differing << " pixels differ, from (" << where.left() << ", " << where.top() << ") to ("
        << where.right() << ", " << where.bottom() << ")";
}

QRect Presented(const Rect& rect)
{
    const Rect shown = rect.Inflated(CCanvas::kMargin);
    return {shown.left, shown.top, shown.Width(), shown.Height()};
}

class ViewTick : public RunningProject {
protected:
    /// A beat of the window's timer, and what the window painted for it.
    QRegion Tick()
    {
        RunProjectTick();
        m_view.RedrawChanged();
        return Show();
    }

    /// Lets the window paint what it has been asked to.
    QRegion Show()
    {
        QCoreApplication::processEvents();
        return m_paints.Take();
    }

    /// Stops at the first tick that leaves a pixel behind.
    void TickAndCompare(int ticks, const std::function<void(int)>& beforeEach = {})
    {
        for (int tick = 0; tick < ticks && !HasFailure(); ++tick) {
            if (beforeEach)
                beforeEach(tick);
            Tick();
            Compare(tick);
        }
    }

    void Compare(int tick)
    {
        const QString page = GetShownPage()->GetName();
        SCOPED_TRACE(u"tick %1 on %2"_s.arg(tick).arg(page).toStdString());
        CCanvas whole;
        ASSERT_TRUE(whole.Create(m_view.Canvas().GetSize()));
        GetShownPage()->OnPaint(whole, Rect::At({}, whole.GetSize()));
        ASSERT_TRUE(SamePixels(whole.Pixels(), m_view.Canvas().Pixels())) << "on the canvas";

        const QImage window = m_view.screen()->grabWindow(m_view.winId()).toImage();
        ASSERT_TRUE(
            SamePixels(m_view.Canvas().Pixels(), window.convertToFormat(QImage::Format_RGB32)))
            << "in the window";
    }

    PaintLog m_paints{m_view};
};

TEST_F(ViewTick, ATickDrawsAndShowsOnlyWhatChanged)
{
    for (int i = 0; i < 3; ++i)
        m_page.Add<ElementInfo_EditNumeric>({10, 10 + 40 * i, 90, 36 + 40 * i},
                                            u"@D%1"_s.arg(i + 1));
    m_page.Add<ElementInfo_Label>({200, 10, 300, 30}).SetName("label");
    m_page.script.steps.push_back(MakeRung("@D0.0", LdElementType::Function, "SetX label @D9"));
    Start();
    Show();
    Tick();
    const auto presented = [this](int element) {
        return QRegion(
            Presented(GetControlManager().Elements().at(element)->GetDrawnRect(m_view.Canvas())));
    };

    EXPECT_TRUE(Tick().isEmpty()) << "nothing changed";
    SetWord(2, 7);
    EXPECT_EQ(Tick(), presented(1));
    EXPECT_EQ(Shown<ElementInfo_EditNumeric>(1).visual.info.text.text, "7");

    const QRegion labelBefore = presented(3);
    SetWord(9, 250);
    SetWord(0, 0x100); // sets @D0.0
    const QRegion painted = Tick();
    EXPECT_EQ(painted, labelBefore + presented(3));
    EXPECT_EQ(GetControlManager().Elements().at(3)->GetRect().left, 250);
    EXPECT_TRUE(Tick().isEmpty()) << "the script set the same place again";

    const QImage before = m_view.Canvas().Pixels().copy();
    Shown<ElementInfo_Label>(3).visual.info.text.text = u"新"_s;
    m_view.repaint();
    Show();
    EXPECT_EQ(m_view.Canvas().Pixels(), before) << "what the window shows again comes as it was";
    EXPECT_EQ(Tick(), presented(3));
    Compare(0);
}

// Every kind of element, tiny ones and some that are not valid, overlapping, with a script that
// moves, hides, shows, recolours and retexts them on pulses and on bits that the test flips, and
// values that come from the internal memory and from a PLC.
class RandomPage {
public:
    static constexpr int kWords = 16;

    RandomPage(PageDraft& page, unsigned seed, const QString& otherPage)
        : m_random(seed)
    {
        for (int i = 0; i < 24; ++i)
            AddElement(page, i, otherPage);
        for (int i = 0; i < 16; ++i)
            AddCommand(page, i % 24);
    }

    int Number(int below) { return std::uniform_int_distribution(0, below - 1)(m_random); }

    /// Changes some words of the internal memory and of the PLC.
    void ChangeValues(ModbusServer& plc)
    {
        for (int i = Number(4); i > 0; --i) {
            GetCommunication().WriteVariable({.area = u"D"_s, .address = Number(kWords)},
                                             DataValue::Word(static_cast<std::uint16_t>(Value())));
        }
        for (int i = Number(4); i > 0; --i)
            plc.Set(kRegisters, Number(kWords), Value());
    }

private:
    int Value()
    {
        switch (Number(3)) {
        case 0:
            return Number(2);
        case 1:
            return Number(400);
        default:
            return Number(65536);
        }
    }

    Rect Place()
    {
        const bool tiny = Number(4) == 0;
        return Rect::At({Number(660) - 20, Number(500) - 20},
                        tiny ? Size{Number(6) + 1, Number(6) + 1}
                             : Size{Number(220) + 5, Number(140) + 5});
    }

    QString Address(bool bit)
    {
        if (Number(8) == 0)
            return u"1.1.R40100"_s; // no block polls it, so the element is not valid
        if (bit)
            return u"@D%1.%2"_s.arg(Number(kWords)).arg(Number(16));
        if (Number(2) == 0)
            return u"1.1.R%1"_s.arg(40001 + Number(kWords));
        return u"@D%1"_s.arg(Number(kWords));
    }

    void AddElement(PageDraft& page, int index, const QString& otherPage)
    {
        constexpr ElementTypeCode kTypes[] = {
            Label,          Panel,        EditNumeric,    ButtonMaintain,
            ButtonSetValue, Picture,      MultiPicture,   ButtonGotoPage,
            AlarmList,      AlarmHistory, ButtonMPicture, ButtonNormallyOpen,
            InstrBoard,     ProgBar,      SlideBar,       Scale,
        };
        const ElementTypeCode type = kTypes[Number(std::size(kTypes))];
        PControl& element = page.elements.Add(CreateElement(type));
        element.SetRect(Place());
        ElementInfo& record = RecordOf(element);
        record.SetName(u"e%1"_s.arg(index));
        m_types.push_back(type);

        const QStringList pictures = GetPicturesManager().Names().CollectPictureNames();
        const auto picture = [&] {
            return GetPicturesManager().LookupPictureIndex(pictures.at(Number(3)));
        };
        if (auto* edit = dynamic_cast<ElementInfo_EditNumeric*>(&record)) {
            edit->address = ParseAddress(Address(false)).value();
        } else if (auto* button = dynamic_cast<ElementInfo_ButtonMaintain*>(&record)) {
            button->address = ParseAddress(Number(4) == 0 ? u"@sec_0.1"_s : Address(true)).value();
            button->readOnly = true;
        } else if (auto* lamp = dynamic_cast<ElementInfo_ButtonMPicture*>(&record)) {
            lamp->address = ParseAddress(Number(3) == 0 ? u"@sec_0.5"_s : Address(true)).value();
            lamp->onPicture = picture();
            lamp->offPicture = picture();
            lamp->readOnly = true;
        } else if (auto* shown = dynamic_cast<ElementInfo_Picture*>(&record)) {
            shown->visual.info.picture = picture();
        } else if (auto* multi = dynamic_cast<ElementInfo_MultiPicture*>(&record)) {
            multi->address = ParseAddress(Address(false)).value();
            for (int value = 0; value < 2; ++value)
                multi->pictures[static_cast<std::uint16_t>(value)] = picture();
        } else if (auto* gauge = dynamic_cast<ElementInfo_InstrBoard*>(&record)) {
            gauge->address = ParseAddress(Address(false)).value();
        } else if (auto* bar = dynamic_cast<ElementInfo_ProgBar*>(&record)) {
            bar->address = ParseAddress(Address(false)).value();
        } else if (auto* slide = dynamic_cast<ElementInfo_SlideBar*>(&record)) {
            slide->address = ParseAddress(Address(false)).value();
        } else if (auto* go = dynamic_cast<ElementInfo_ButtonGotoPage*>(&record)) {
            go->targetPage = otherPage;
        } else if (auto* set = dynamic_cast<ElementInfo_ButtonSetValue*>(&record)) {
            set->address = ParseAddress(Address(true)).value();
        } else if (auto* held = dynamic_cast<ElementInfo_ButtonNormOC*>(&record)) {
            held->address = ParseAddress(Address(true)).value();
        }
    }

    void AddCommand(PageDraft& page, int index)
    {
        using enum LdCommandId;
        const QString target = u"e%1"_s.arg(index);
        const QString word = u"@D%1"_s.arg(Number(kWords));
        const struct {
            LdCommandId id;
            QString line;
        } kCommands[] = {
            {SetX, u"SetX %1 %2"_s.arg(target, word)},
            {SetY, u"SetY %1 %2"_s.arg(target, word)},
            {SetWidth, u"SetWidth %1 %2"_s.arg(target, word)},
            {SetHeight, u"SetHeight %1 %2"_s.arg(target, word)},
            {Hide, u"Hide %1"_s.arg(target)},
            {Show, u"Show %1"_s.arg(target)},
            {SetBkColor, u"SetBkColor %1 %2"_s.arg(target, word)},
            {SetBarColor, u"SetBarColor %1 0x%2"_s.arg(target).arg(Number(1 << 24), 0, 16)},
            {SetTextColor, u"SetTextColor %1 0xFF%2"_s.arg(target).arg(Number(1 << 16), 0, 16)},
            {SetText, u"SetText %1 文字%2"_s.arg(target).arg(Number(100))},
        };
        const auto& command = kCommands[Number(std::size(kCommands))];
        if (!IsCommandSupported(m_types.at(index), command.id))
            return;
        const QString condition =
            Number(3) == 0 ? u"@sec_1_on"_s : u"@D%1.%2"_s.arg(Number(kWords)).arg(Number(16));
        page.script.steps.push_back(MakeRung(condition, LdElementType::Function, command.line));
    }

    std::mt19937 m_random;
    std::vector<ElementTypeCode> m_types;
};

class ViewTickOnRandomPages : public ViewTick {
protected:
    void SetUp() override
    {
        ViewTick::SetUp();
        m_plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
        AlarmSource source{ParseAddress(u"@D3").value()};
        for (int bit = 0; bit < AlarmSource::kBits; ++bit)
            source.messages << u"第%1号报警"_s.arg(bit);
        GetAlarmSettings().sources.push_back(source);
    }

    ModbusServer m_plc{Wire::Tcp};
};

TEST_F(ViewTickOnRandomPages, EveryTickLeavesTheCanvasAsAWholeRedrawWouldDrawIt)
{
    constexpr int kPages = 6;
    std::vector<std::unique_ptr<RandomPage>> pages;
    for (int i = 0; i < kPages; ++i) {
        PageDraft& page = i == 0 ? m_page : m_draft.AddPage(u"页%1"_s.arg(i));
        page.Poll(u"1.1.R[40001~40016]");
        pages.push_back(
            std::make_unique<RandomPage>(page, 17 + i, u"页%1"_s.arg((i + 1) % kPages)));
    }
    Start();
    Show();

    for (int i = 0; i < kPages && !HasFailure(); ++i) {
        if (i > 0)
            GetRuntimeProject()->GoToPage(u"页%1"_s.arg(i));
        RandomPage& page = *pages[i];
        TickAndCompare(60, [&](int tick) {
            page.ChangeValues(m_plc);
            if (tick == 30)
                m_view.resize(500 + page.Number(300), 400 + page.Number(200));
        });
    }
}

TEST_F(ViewTickOnRandomPages, AlarmListsFillAndScrollUnderTheOperatorsHand)
{
    m_page.Add<ElementInfo_AlarmList>({20, 20, 420, 220});
    m_page.Add<ElementInfo_AlarmHistory>({120, 180, 520, 380});
    m_page.Add<ElementInfo_EditNumeric>({400, 30, 480, 56}, u"@D3");
    Start();
    Show();

    TickAndCompare(40, [&](int tick) {
        SetWord(3, (tick * 2654435761U >> 7) & 0xFFFF);
        if (tick % 10 == 5)
            Press({200, 150});
        else if (tick % 10 > 5)
            DragTo({200, 150 - 25 * (tick % 10 - 5)});
        else if (tick % 10 == 0)
            Release({200, 60});
    });
}

TEST_F(ViewTick, DialogsOverTheCanvasLeaveItAsItWas)
{
    m_page.Add<ElementInfo_EditNumeric>({100, 100, 180, 126}, u"@D1");
    m_page.Add<ElementInfo_EditNumeric>({150, 110, 230, 136}, u"@second").readOnly = true;
    m_page.Add<ElementInfo_ButtonMaintain>({240, 100, 300, 130}, u"@sec_0.1").readOnly = true;
    Start();
    Show();
    const auto tickWhileOpen = [&](DialogDriver&) {
        TickAndCompare(12, [](int tick) { SetWord(1, tick); });
    };

    DriveDialog([&] { CDlgLogin(&m_view, GetUserManager()).exec(); }, tickWhileOpen);
    DriveDialog(
        [&] {
            Click({120, 110});
        },
        [&](DialogDriver& input) {
            tickWhileOpen(input);
            input.Type(u"输入数据", u"42");
            input.Click(u"确定");
        });
    TickAndCompare(3);
    EXPECT_EQ(Word(1), 42);
}

// The shipped example runs its own plant in the internal memory.
TEST_F(ViewTick, TheExampleOnEveryPage)
{
    m_view.resize(1200, 780);
    ASSERT_TRUE(SyncFolder(SourceDir() + "examples/pump_station", GetPublishedDir()));
    ASSERT_TRUE(StartupProject());
    Show();
    for (const QString& page : GetRuntimeProject()->GetPageNames()) {
        GetRuntimeProject()->GoToPage(page);
        TickAndCompare(150);
    }
}

} // namespace
} // namespace tessaro::runner
