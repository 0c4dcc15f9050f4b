#pragma once

#include "common/ladder/script.h"
#include "common/model/alarm_settings.h"
#include "common/model/elements/element.h"
#include "common/model/elements/records.h"
#include "common/storage/page_file.h"
#include "common/storage/project_file.h"
#include "common/visuals/control_manager.h"

#include <QDir>

#include <list>

// A project put together in code and saved by the real writers, for Runner to open.

namespace tessaro {

class PageDraft : public IPage {
public:
    using IPage::IPage;

    /// Places an element, and gives its record for the rest to be filled in.
    template <typename Record>
    Record& Add(const Rect& rect, QStringView address = {})
    {
        PControl& element = elements.Add(CreateElement(Record().GetType()));
        element.SetRect(rect);
        Record& record = RecordOf<Record>(element);
        if constexpr (requires { record.address; })
            record.address = ParseAddress(address).value_or(PlcAddress());
        if constexpr (requires { record.visual.pressed; })
            record.visual.info.picture = kNoPicture;
        return record;
    }

    /// Polls a range such as "1.1.C[1~8]" as often as can be.
    void Poll(QStringView range) { GetDataSet().push_back(FastBlock(range)); }

    static DataBlock FastBlock(QStringView range)
    {
        DataBlock block = ParseDataBlockRange(range).value();
        block.elapse = 300;
        return block;
    }

    ControlManager elements;
    LdPage script;

private:
    void SetScript(LdPage&) override {}
};

/// Its channels, users and alarms are those in the stores.
class ProjectDraft : public CProject {
public:
    /// The folder ends in a slash.
    explicit ProjectDraft(const QString& folder, const QString& projectName = u"试验"_s)
        : CProject(folder + projectName + u".tpx"_s)
    {
        name = projectName;
    }

    /// The first is the start page.
    PageDraft& AddPage(const QString& pageName)
    {
        AddPageName(pageName);
        return m_pages.emplace_back(pageName);
    }

    /// Writes every file, and empties the stores for whoever reads them.
    void Save() const
    {
        bool saved = QDir().mkpath(GetFolder()) && SaveProjectFile(*this, script);
        for (const PageDraft& page : m_pages)
            saved = saved && SavePageFile(*this, page, page.elements, page.script);
        if (!saved)
            qFatal("Cannot save %s", qPrintable(GetPath()));
        GetChannelInfoManager() = {};
        GetUserManager() = {};
        GetAlarmSettings() = {};
    }

    LdPage script;

private:
    void SetBackgroundScript(LdPage&) override {}

    std::list<PageDraft> m_pages;
};

} // namespace tessaro
