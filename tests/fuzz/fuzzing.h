#pragma once

#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/ui/interface_language.h"
#include "tests/support/folders.h"

#include <QApplication>

#include <cstdint>

// Included once by each fuzzer, which defines Fuzz.

namespace tessaro {

/// `folder` is the program folder, which is the fuzzer's own.
void Fuzz(const QByteArray& input, const ScratchFolder& folder);

/// Our files are UTF-16, which a fuzzer would mostly garble. So an input is taken for UTF-8 and
/// converted, unless its first byte is not ASCII: then the reader gets it as it is.
inline QByteArray AsFile(const QByteArray& input)
{
    if (input.isEmpty() || static_cast<std::uint8_t>(input.front()) > 0x7F)
        return input;
    const QString text = QChar(QChar::ByteOrderMark) + QString::fromUtf8(input);
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

/// Starts an application without a screen, whose user agrees to everything.
inline const ScratchFolder& StartFuzzing()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv); // libFuzzer ends the process under it
    InstallChineseInterface();
    SetMessageHandler([](const Message&) { return true; });

    static const ScratchFolder folder;
    LinkProgramPictures(folder.Path());
    SetProgramDir(folder.Path());
    return folder;
}

} // namespace tessaro

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const tessaro::ScratchFolder& folder = tessaro::StartFuzzing();
    tessaro::Fuzz(QByteArray(data, static_cast<qsizetype>(size)), folder);
    return 0;
}

// Fontconfig keeps its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
