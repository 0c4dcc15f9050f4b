#pragma once

#include "common/model/page.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

class PRElement;

/// The page that is shown. Its elements, its polling and its script live as long as it does.
class CPage_Runner final : public IPage {
public:
    CPage_Runner(QString name, Communication& communication);
    ~CPage_Runner() override;

    void SetScript(LdPage& script) override;
    void ScanScript() { m_script.RunLadderScan(); }

    /// The element under the point gets the mouse until the button is released. The press can
    /// switch pages, and so delete this one.
    void OnLButtonDown(CCanvas& canvas, Point point, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(CCanvas& canvas, Point point) override;
    void OnLButtonUp(CCanvas& canvas, Point point) override;

    /// In place of a release that will never come.
    void OnMouseLost(CCanvas& canvas);

    /// True at the first call only: until then the canvas shows what was there before.
    bool TakeFirstFrame() { return std::exchange(m_isNew, false); }

private:
    Communication& m_communication;
    PRElement* m_captured = nullptr;
    bool m_isNew = true;
    LdRunScript m_script;
};

/// Null while no page is open.
CPage_Runner* GetShownPage();

} // namespace tessaro::runner
