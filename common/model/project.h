#pragma once

#include "common/model/data_set.h"
#include "common/model/page.h"

#include <memory>

namespace tessaro {

inline constexpr QStringView kProjectFileExtension = u"tpx";
inline constexpr QStringView kFirstPageName = u"首页";

/// A project: its list of pages, of which one at a time is open, and the background data set. Its
/// channels, users and alarms are in their stores. The editor and Runner each derive their own.
class CProject {
public:
    explicit CProject(QString path);
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;
    virtual ~CProject() = default;

    /// Takes the script that was read from the project file, once the observers have run.
    virtual void SetBackgroundScript(LdPage& script) = 0;

    /// The project file, and the folder (ending in a slash) that it shares with the page files.
    const QString& GetPath() const { return m_path; }
    QString GetFolder() const;

    const QStringList& GetPageNames() const { return m_pageNames; }

    /// A page is stored under its name, so the name must lead neither out of the project folder
    /// nor onto a project file or the pictures.
    bool IsValidPageName(const QString& pageName) const;

    // The three changes of the page list keep the start page on a listed page.

    /// A name that is already listed is passed over.
    void AddPageName(const QString& pageName);
    void RemovePageName(const QString& pageName);

    /// Also renames the open page. False when the new name is not valid or taken, or the old one
    /// not listed.
    bool RenamePage(QString oldName, const QString& newName);

    /// The name for a page that is about to be added: "首页" for the first, else the first
    /// "页面_N" that is neither listed nor taken by a file in the folder.
    QString NewPageName() const;

    QString name;
    QString startPage; ///< the page that Runner opens first
    DataSet backgroundDataSet;
    bool modified = false; ///< of the project file; the open page has a flag of its own
    std::unique_ptr<IPage> currentPage;

private:
    QString m_path;
    QStringList m_pageNames;
};

} // namespace tessaro
