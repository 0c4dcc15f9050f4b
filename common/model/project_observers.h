#pragma once

#include "common/model/app_environment.h"

// The observers that the model offers. Each program registers those it needs, in its own order.

namespace tessaro {

// These two keep AppEnvironment's view of what is open, and so go first.
void TrackCurrentProject(CProject& project, ProjectEvent event);
void TrackShownPage(CProject& project, IPage* page, ProjectEvent event);

// On opening: drop the data blocks of terminals that no longer exist.
void DropUnknownBackgroundDataBlocks(CProject& project, ProjectEvent event);
void PurgeOrphanDataSetEntries(CProject& project, IPage* page, ProjectEvent event);

// On opening: turn to the project's pictures, and bring the page's elements in line with it all.
void FollowProjectPictureDir(CProject& project, ProjectEvent event);
void RefreshPageElements(CProject& project, IPage* page, ProjectEvent event);

// On closing: empty the stores. The logged-in user and the length of the alarm history stay.
void ResetLoginOnClose(CProject& project, ProjectEvent event);
void ClearChannelInfosOnClose(CProject& project, ProjectEvent event);
void ClearAlarmSourcesOnClose(CProject& project, ProjectEvent event);

} // namespace tessaro
