#include "editor/update/sponsors.h"

#include "common/base/paths.h"
#include "tests/fuzz/fuzzing.h"

void tessaro::Fuzz(const QByteArray& input, const ScratchFolder& folder)
{
    // It comes from the web, in whatever encoding it declares.
    for (const QByteArray& bytes : {input, AsFile(input)}) {
        folder.Write(GetFileNamePart(editor::GetSponsorFilePath()), bytes);
        editor::SponsorList sponsors;
        editor::LoadSponsorList(sponsors);
    }
}
