#pragma once

#include "common/storage/published_project.h"
#include "runner/app/child_view.h"
#include "runner/app/elements/element.h"
#include "runner/app/runtime_hooks.h"
#include "runner/app/runtime_page.h"
#include "runner/app/runtime_project.h"
#include "tests/support/message_log.h"
#include "tests/support/project_draft.h"
#include "tests/support/testing.h"

#include <QTest>

namespace tessaro::runner {

/// A project that the test drafts and then runs in a real view, one frame at a time.
class RunningProject : public testing::Test {
protected:
    void SetUp() override
    {
        InstallRuntimeHooks();
        m_view.resize(640, 480);
        m_view.show();
        m_view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_view));
    }

    void TearDown() override
    {
        CloseRuntimeProject();
        EXPECT_THAT(m_messages.TakeTexts(), testing::IsEmpty());
        for (int word = 0; word < kInternalWords; ++word)
            SetWord(word, 0);
    }

    void Start()
    {
        m_draft.Save();
        ASSERT_TRUE(StartupProject());
        Frame();
    }

    void Frame() { m_view.RedrawView(); }

    /// The record of an element of the shown page, counted from the first that was added.
    template <typename Record>
    static Record& Shown(int index)
    {
        return RecordOf<Record>(*GetControlManager().Elements().at(index));
    }

    // The internal memory.
    static void SetWord(int word, int value)
    {
        GetCommunication().WriteVariable({.area = u"D"_s, .address = word},
                                         DataValue::Word(static_cast<std::uint16_t>(value)));
    }
    static int Word(int word)
    {
        const PlcAddress address{.area = u"D"_s, .address = word};
        return Variable(address, BitAccess::No)->Read16().value();
    }
    static bool Bit(QStringView address)
    {
        return Variable(ParseAddress(address).value(), BitAccess::Yes)->ReadBit().value();
    }

    void Press(QPoint point) { QTest::mousePress(&m_view, Qt::LeftButton, {}, point); }
    void DragTo(QPoint point) { QTest::mouseMove(&m_view, point); }
    void Release(QPoint point) { QTest::mouseRelease(&m_view, Qt::LeftButton, {}, point); }
    void Click(QPoint point)
    {
        Press(point);
        Release(point);
    }

    MessageLog m_messages;
    ProjectDraft m_draft{GetPublishedDir()};
    PageDraft& m_page = m_draft.AddPage(u"首页"_s);
    CChildView m_view;

private:
    static std::unique_ptr<CacheVariate> Variable(const PlcAddress& address, BitAccess access)
    {
        return GetCommunication().CreateVariable(address, access, MonitorScope::Page);
    }
};

} // namespace tessaro::runner
