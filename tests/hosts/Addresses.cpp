// Compiled against the header written from tests/hosts/other_hosts.txt: each
// kind of address carries that file's host, its port and its path. Only
// compiled, never run: a wrong address fails the compilation.
#include <string_view>

#include "assets/Endpoints.h"

using std::string_view;

static_assert(string_view(Endpoints::MediaServer) == "http://media.deploy.test:8080");
static_assert(string_view(Endpoints::MediaBaseUrl) == "http://media.deploy.test:8080/vimora/");
static_assert(string_view(Endpoints::SeriesBaseUrl) == "http://media.deploy.test:8080/vimora/q/");
static_assert(string_view(Endpoints::HarrowgateLive3) == "http://live-1.deploy.test/livecontent/s1n2.asx");
static_assert(string_view(Endpoints::KelvaneLive) == "http://192.0.2.4/kv.asx");
static_assert(string_view(Endpoints::DaxmoorLive2) == "http://[2001:db8::5]/live2.asx");
static_assert(string_view(Endpoints::RadioDzrh) == "mms://192.0.2.10:1755/dzrh");
static_assert(string_view(Endpoints::SatelliteFarEast) == "http://weather.deploy.test/FE/00Latest.jpg");
static_assert(string_view(Endpoints::SiteDaxmoor) == "http://daxmoor.deploy.test/ndx.htm#");
static_assert(string_view(Endpoints::Homepage) == "http://home.deploy.test/");
