#pragma once

#include "editor/ladder/element_bar.h"
#include "editor/ladder/page_doc.h"

#include <QAbstractScrollArea>

namespace tessaro::editor {

/// Shows a script, and turns the mouse and the keys into the document's operations.
class CLDChildView : public QAbstractScrollArea {
public:
    /// All three must outlive the view. Every edit sets `modified`.
    CLDChildView(LdPageDoc& document, bool& modified, LdElementBar& tools);
    ~CLDChildView() override;

    void DeleteElements();
    void DeleteStep();
    void InsertStep();

    /// Deletes the step if the cursor is on its header, else the selected elements.
    void DeleteAtCursor();

    QSize sizeHint() const override;

private:
    void FollowDocument();
    void PlaceElement(LdElementType type, const QMouseEvent& click);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    LdPageDoc& m_document;
    bool& m_modified;
    LdElementBar& m_tools;
    bool m_followingDocument = false; ///< the scroll bars are being set, not moved by the user
};

} // namespace tessaro::editor
