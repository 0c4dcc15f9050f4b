#include "editor/controls/toolbar_layout.h"

#include "common/base/numbers.h"
#include "editor/controls/screen.h"
#include "platform/geometry.h"

#include <algorithm>

namespace tessaro::editor {
namespace {

constexpr QStringView kSection = u"toolbar_client_rect";

struct ToolbarState {
    QToolBar* bar;
    bool visible;
    bool docked;
    Rect rect;
};

QList<QToolBar*> ToolbarsOf(const QMainWindow& window)
{
    return window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
}

void SaveToolbarState(const QToolBar& bar, const ProfileFile& profile)
{
    const Rect rect =
        Rect::At({std::max(bar.x(), 0), std::max(bar.y(), 0)}, {bar.width(), bar.height()});
    profile.Write(kSection, bar.objectName(),
                  QString::asprintf("%d,%d,%d,%d,%d,%d", !bar.isHidden(), !bar.isFloating(),
                                    rect.left, rect.top, rect.right, rect.bottom));
}

ToolbarState LoadToolbarState(QToolBar* bar, const ProfileFile& profile)
{
    std::vector<std::int64_t> fields =
        ScanNumbers(profile.Read(kSection, bar->objectName()), u",,,,,");
    if (fields.empty())
        fields.push_back(1);
    fields.resize(6);
    const auto edge = [&](int index) {
        return static_cast<int>(
            std::clamp<std::int64_t>(fields[index], -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    };
    return {bar, fields[0] == 1, fields[1] == 1, {edge(2), edge(3), edge(4), edge(5)}};
}

} // namespace

void SaveToolbarLayout(const QMainWindow& window, const ProfileFile& profile)
{
    for (const QToolBar* const bar : ToolbarsOf(window))
        SaveToolbarState(*bar, profile);
}

void LoadToolbarLayout(QMainWindow& window, const ProfileFile& profile)
{
    std::vector<ToolbarState> states;
    for (QToolBar* const bar : ToolbarsOf(window))
        states.push_back(LoadToolbarState(bar, profile));
    std::ranges::stable_sort(states, {}, [](const ToolbarState& state) {
        return std::tuple(!state.docked, state.rect.IsEmpty(), state.rect.top, state.rect.left);
    });

    int rowTop = states.empty() ? 0 : states.front().rect.top;
    for (const auto& [bar, visible, docked, rect] : states) {
        if (docked && !rect.IsEmpty() && std::exchange(rowTop, rect.top) != rect.top)
            window.addToolBarBreak();
        window.addToolBar(bar);

        // A hidden bar is not laid out, and keeps this place to be stored again.
        QPoint corner(rect.left, rect.top);
        if (!docked) {
            bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            // The screen that held the bar may be gone, or smaller than it was.
            corner = KeepOnScreen({corner, bar->sizeHint()}, corner);
        }
        bar->setGeometry({corner, bar->sizeHint()});
        bar->setVisible(visible);
    }
}

} // namespace tessaro::editor
