#pragma once

#include "common/ladder/script.h"
#include "common/model/app_environment.h"
#include "common/model/elements/element.h"

namespace tessaro {

/// A page and a project that do no more than keep their scripts.
struct PlainPage : IPage {
    using IPage::IPage;
    ~PlainPage() override;

    void SetScript(LdPage& read) override { script.TakeFrom(read); }

    LdPage script;
};

struct PlainProject : CProject {
    using CProject::CProject;

    void SetBackgroundScript(LdPage& read) override { script.TakeFrom(read); }

    LdPage script;
};

/// The least program that can have a project open: the model's observers and the editor's elements,
/// without any window. It takes AppEnvironment over while it lives, and leaves the stores empty.
class PlainSession {
public:
    PlainSession();
    PlainSession(const PlainSession&) = delete;
    PlainSession& operator=(const PlainSession&) = delete;
    ~PlainSession();

    // Each closes the project, or the page, that is open.
    PlainProject& NewProject(const QString& path);
    bool OpenProject(const QString& path);
    PlainPage& AddPage(const QString& name);
    bool OpenPage(const QString& name);

    PlainProject& Project() const;
    PlainPage& Page() const;

    /// Puts a new element on top of the open page.
    P_Element& Place(ElementTypeCode type, const QString& name = {});
    P_Element& Element(const QString& name) const;

    bool SaveProject() const;
    bool SavePage() const;

private:
    AppEnvironment m_before;
};

} // namespace tessaro
