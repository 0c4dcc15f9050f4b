#include "common/model/project.h"

#include "common/base/paths.h"

#include <QFileInfo>

#include <algorithm>

namespace tessaro {

CProject::CProject(QString path)
    : m_path(std::move(path))
{
}

QString CProject::GetFolder() const
{
    return GetDirPart(m_path);
}

bool CProject::IsValidPageName(const QString& pageName) const
{
    const auto isForbidden = [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    };
    // Projects travel on memory sticks, whose file systems ignore case.
    const QStringList reserved{u"."_s, u".."_s, u"pictures"_s, GetFileNamePart(m_path)};
    return !pageName.isEmpty() && std::none_of(pageName.begin(), pageName.end(), isForbidden)
        && !reserved.contains(pageName, Qt::CaseInsensitive)
        && GetExtension(pageName).compare(kProjectFileExtension, Qt::CaseInsensitive) != 0;
}

void CProject::AddPageName(const QString& pageName)
{
    if (!m_pageNames.contains(pageName))
        m_pageNames << pageName;
    if (startPage.isEmpty())
        startPage = m_pageNames.first();
}

void CProject::RemovePageName(const QString& pageName)
{
    const bool wasStartPage = pageName == startPage;
    m_pageNames.removeAll(pageName);
    if (wasStartPage)
        startPage = m_pageNames.value(0);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it may be one of the names that change
bool CProject::RenamePage(QString oldName, const QString& newName)
{
    if (!IsValidPageName(newName))
        return false;
    if (newName == oldName)
        return true;
    const qsizetype index = m_pageNames.indexOf(oldName);
    if (index < 0 || m_pageNames.contains(newName))
        return false;

    if (startPage == oldName)
        startPage = newName;
    m_pageNames[index] = newName;
    if (currentPage && currentPage->GetName() == oldName)
        currentPage->SetName(newName);
    return true;
}

QString CProject::NewPageName() const
{
    // A deleted page leaves its file, and the folder may hold another project's pages.
    const auto isFree = [this](const QString& name) {
        const QFileInfo file(GetFolder() + name);
        return !m_pageNames.contains(name) && !file.exists() && !file.isSymLink();
    };
    if (m_pageNames.isEmpty() && isFree(kFirstPageName.toString()))
        return kFirstPageName.toString();
    for (int number = 1;; ++number) {
        if (QString candidate = u"页面_%1"_s.arg(number); isFree(candidate))
            return candidate;
    }
}

} // namespace tessaro
