#pragma once

#include "common/model/data_set.h"
#include "common/visuals/color.h"
#include "platform/geometry.h"

namespace tessaro {

class CCanvas;
class LdPage;

/// An open page: what its file holds, and what the view forwards to it. Its elements are in the
/// ControlManager, which the page empties when it is deleted.
class IPage {
public:
    explicit IPage(QString name);
    IPage(const IPage&) = delete;
    IPage& operator=(const IPage&) = delete;
    virtual ~IPage() = default;

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    Color GetBackColor() const { return m_backColor; }
    void SetBackColor(Color color) { m_backColor = color; }
    DataSet& GetDataSet() { return m_dataSet; }
    const DataSet& GetDataSet() const { return m_dataSet; }

    /// Takes the script that was read from the page file, once the page's observers have run.
    virtual void SetScript(LdPage& script) = 0;

    /// Redraws the elements in a rectangle, on the page's colour.
    void OnPaint(CCanvas& canvas, const Rect& clip) const;

    virtual void OnLButtonDown(CCanvas&, Point, Qt::KeyboardModifiers) {}
    virtual void OnMouseMove(CCanvas&, Point) {}
    virtual void OnLButtonUp(CCanvas&, Point) {}
    virtual void OnLButtonDblClk(CCanvas&, Point) {}
    virtual void OnKeyDown(CCanvas&, Qt::Key) {}

    /// The cursor to show at a point.
    virtual Qt::CursorShape OnSetCursor(Point) const { return Qt::ArrowCursor; }

private:
    QString m_name;
    Color m_backColor{0xF5F5F5};
    DataSet m_dataSet;
};

} // namespace tessaro
