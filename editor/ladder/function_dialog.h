#pragma once

#include "editor/ladder/completion.h"
#include "editor/ladder/element_dialog.h"

class QLabel;
class QSpacerItem;

namespace tessaro::editor {

class CCtrlColorList;
class CCtrlLdCmdParamHelper;

/// The dialog for the command line of a function box. It explains the command that is being typed,
/// and offers command names, element names, picture names or colours for the word at the caret.
class CDlgLDFunction : public LDPropertyEditor {
public:
    explicit CDlgLDFunction(LdElement& function);

private:
    void ShowCompletion();
    void OfferWords(const QStringList& words);
    void ShowBelowToken(QWidget& choices);
    void HideCompletion();
    void OpenBand(int height);
    void EnterList();
    void Insert(const QString& word);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    CCtrlLdCmdParamHelper* m_words;
    CCtrlColorList* m_colors;
    QLabel* m_help;
    QSpacerItem* m_band;
    LdToken m_token;
};

} // namespace tessaro::editor
