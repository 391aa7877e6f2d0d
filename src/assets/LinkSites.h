#pragma once

#include "assets/Endpoints.h"

// The ten web sites of the links box, in the order of their clip buttons: the
// picture (from the window's picture store) each button shows, and the address
// it opens in the user's web browser, which is also its tooltip.
namespace LinkSites {

struct Site {
    int picture;
    const char* address;
};

inline constexpr Site List[10] = {
    {0, Endpoints::SiteElmsteadProgramme}, {1, Endpoints::SiteElmsteadTv}, {6, Endpoints::SiteKelvane},
    {2, Endpoints::SiteCommunity},         {3, Endpoints::SiteDaxmoor},    {4, Endpoints::SiteOnlineBible},
    {5, Endpoints::SitePersonal},          {7, Endpoints::SiteBelievers},  {8, Endpoints::SiteBlog},
    {9, Endpoints::SitePodcast},
};

}  // namespace LinkSites
