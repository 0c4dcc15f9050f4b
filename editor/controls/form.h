#pragma once

#include "platform/strings.h"

#include <functional>
#include <utility>
#include <vector>

class QFormLayout;
class QPushButton;
class QWidget;

namespace tessaro::editor {

/// Rows of a label and a field. A form is only a handle: the dialog owns whatever is added.
class Form {
public:
    explicit Form(QFormLayout& layout);

    /// Makes a field from the arguments and gives it a row.
    template <typename Field, typename... Arguments>
    Field* Add(QStringView label, Arguments&&... arguments)
    {
        auto* field = new Field(std::forward<Arguments>(arguments)...);
        AddRow(label, {field});
        return field;
    }

    /// Widgets side by side, such as an address and its browse button. The label, which may be
    /// empty, names the first.
    void AddRow(QStringView label, const std::vector<QWidget*>& widgets);

    /// A widget across both columns.
    void AddWide(QWidget* widget);

    /// A grey remark across both columns.
    void AddNote(QStringView text);

private:
    QFormLayout* m_layout;
};

/// A push button, for a layout to own. One that shows a single sign, like "＋", is narrow.
QPushButton* MakeButton(QStringView text, std::function<void()> onClick);

} // namespace tessaro::editor
