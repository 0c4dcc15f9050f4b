#include "editor/ladder/function_dialog.h"

#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"
#include "editor/controls/color_list.h"
#include "editor/controls/colorful_static.h"
#include "editor/controls/param_list.h"
#include "editor/ladder/command_help.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace tessaro::editor {
namespace {

constexpr QSize kListSize(200, 150);
constexpr QSize kHelpSize(560, 26);
constexpr int kGap = 2;

} // namespace

CDlgLDFunction::CDlgLDFunction(LdElement& function)
    : LDPropertyEditor(function, u"函数编辑", u"输入指令：")
    , m_words(new CCtrlLdCmdParamHelper(this))
    , m_colors(new CCtrlColorList(this))
    , m_help(new CColorfulStatic(Color{0x666666}, Color{0xE0E0E0}))
    , m_band(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    m_words->setObjectName(u"words"_s);
    m_words->resize(kListSize);
    m_colors->setObjectName(u"colors"_s);
    m_help->setObjectName(u"help"_s);
    m_help->setFrameShape(QFrame::Box);
    m_help->setMinimumSize(kHelpSize);
    m_help->setText(ComposeCommandHelp({}));
    HideCompletion();

    Body().addItem(m_band);
    Body().addWidget(m_help);

    Expression().installEventFilter(this);
    connect(&Expression(), &QLineEdit::textEdited, this, [this](const QString& line) {
        m_help->setText(ComposeCommandHelp(SplitLdExpression(line).first));
        ShowCompletion();
    });
    connect(m_words, &QListWidget::currentTextChanged, this, [this](const QString& word) {
        if (!word.isEmpty())
            m_help->setText(ComposeCommandHelp(word));
    });
    m_words->onChoose = [this](const QString& word) { Insert(word); };
    m_colors->onPick = [this](Color color) { Insert(QString::asprintf("0x%06X", color.value)); };
}

void CDlgLDFunction::ShowCompletion()
{
    const QString line = Expression().text();
    const std::optional<LdToken> token = FindTokenAtCaret(line, Expression().cursorPosition());
    if (!token)
        return HideCompletion();

    m_token = *token;
    if (!token->role) {
        OfferWords(FindCommandNames(line.first(token->end)));
    } else if (token->role == LdOperandRole::Element) {
        OfferWords(GetControlManager().CollectNames());
    } else if (token->role == LdOperandRole::Picture) {
        OfferWords(GetPicturesManager().Names().CollectPictureNames());
    } else if (token->role == LdOperandRole::Color) {
        m_colors->SetSelected(0);
        ShowBelowToken(*m_colors);
    }
}

void CDlgLDFunction::OfferWords(const QStringList& words)
{
    const QString typed = Expression().text().sliced(m_token.start, m_token.end - m_token.start);
    if (words.isEmpty() || words == QStringList{typed.toLower()})
        return HideCompletion();

    m_words->clear();
    m_words->addItems(words);
    ShowBelowToken(*m_words);
}

// The choices follow the caret, in a band that opens under the edit while they are shown.
void CDlgLDFunction::ShowBelowToken(QWidget& choices)
{
    OpenBand(choices.height());
    const QLineEdit& edit = Expression();
    const int indent = edit.fontMetrics().horizontalAdvance(edit.text().first(m_token.start));
    choices.move(edit.x() + std::min(indent + kGap, edit.width() - choices.width()),
                 edit.y() + edit.height() + kGap);
    m_words->setVisible(&choices == m_words);
    m_colors->setVisible(&choices == m_colors);
}

void CDlgLDFunction::HideCompletion()
{
    if (m_words->hasFocus())
        Expression().setFocus();
    m_words->hide();
    m_colors->hide();
    OpenBand(0);
}

void CDlgLDFunction::OpenBand(int height)
{
    if (m_band->sizeHint().height() == height)
        return;
    m_band->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    Body().invalidate();
    layout()->invalidate();
    setFixedHeight(sizeHint().height());
}

void CDlgLDFunction::EnterList()
{
    if (m_words->isHidden())
        ShowCompletion();
    if (m_words->isHidden())
        return;
    m_words->setCurrentRow(std::min(m_words->currentRow() + 1, m_words->count() - 1));
    m_words->setFocus();
}

void CDlgLDFunction::Insert(const QString& word)
{
    QLineEdit& edit = Expression();
    edit.setText(edit.text().replace(m_token.start, m_token.end - m_token.start, word));
    edit.setFocus();
    edit.setCursorPosition(static_cast<int>(m_token.start + word.size()));
    HideCompletion();
}

bool CDlgLDFunction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Expression() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            HideCompletion();
        if (key == Qt::Key_Down) {
            EnterList();
            return true;
        }
    }
    return LDPropertyEditor::eventFilter(watched, event);
}

void CDlgLDFunction::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (m_words->isVisible() || m_colors->isVisible()))
        HideCompletion();
    else
        LDPropertyEditor::keyPressEvent(event);
}

} // namespace tessaro::editor
