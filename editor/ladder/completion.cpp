#include "editor/ladder/completion.h"

namespace tessaro::editor {
namespace {

qsizetype EndOfWord(QStringView line, qsizetype from)
{
    const qsizetype space = line.indexOf(u' ', from);
    return space < 0 ? line.size() : space;
}

} // namespace

std::optional<LdToken> FindTokenAtCaret(QStringView line, qsizetype caret)
{
    qsizetype end = EndOfWord(line, 0);
    if (caret <= end)
        return LdToken{0, end};

    const LdCommandEntry* command = FindLdCommandEntry(FindLdCommandId(line.first(end)));
    if (!command)
        return std::nullopt;

    for (auto role = command->operands.begin();; ++role) {
        qsizetype start = end;
        while (start < caret && line[start] == u' ')
            ++start;
        end = role + 1 == command->operands.end() ? line.size() : EndOfWord(line, start);
        if (caret <= end)
            return LdToken{start, end, *role};
    }
}

QStringList FindCommandNames(QStringView text)
{
    QStringList names;
    for (const LdCommandEntry& command : GetLdCommandTable()) {
        if (command.name.contains(text, Qt::CaseInsensitive))
            names << command.name.toString();
    }
    return names;
}

} // namespace tessaro::editor
