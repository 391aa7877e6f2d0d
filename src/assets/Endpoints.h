#pragma once

// Every server address the viewer uses. The broadcaster's real hosts are not
// ours to name: the hosts here are placeholders under the reserved .example
// domain; the paths are the ones the servers serve.
namespace Endpoints {

// Recorded clips: MediaBaseUrl + media key + speed code + ".wmv".
inline constexpr char MediaServer[] = "http://media.elmstead.example";
inline constexpr char MediaBaseUrl[] = "http://media.elmstead.example/vimora/";
// The question series: SeriesBaseUrl + "q12/q12-" + speed code + ".wmv".
inline constexpr char SeriesBaseUrl[] = "http://media.elmstead.example/vimora/q/";

// Live streams.
inline constexpr char HarrowgateLive1[] = "http://live.harrowgate.example/livecontent/s3n2.asx";
inline constexpr char HarrowgateLive2[] = "http://live.harrowgate.example/livecontent/s2n2.asx";
inline constexpr char HarrowgateLive3[] = "http://live.harrowgate.example/livecontent/s1n2.asx";
inline constexpr char KelvaneLive[] = "http://stream.kelvane.example/kv.asx";
inline constexpr char DaxmoorLive1[] = "http://live.daxmoor.example/live1.asx";
inline constexpr char DaxmoorLive2[] = "http://live.daxmoor.example/live2.asx";
inline constexpr char DaxmoorLive3[] = "http://live.daxmoor.example/live3.asx";

// Bible collections: playlist pages of a video-sharing site, this address followed
// by a playlist's 44-character identifier, and the home page of a satellite-map site.
inline constexpr char VideoSharePlaylists[] = "http://www.videoshare.example/cp/";
inline constexpr char SatelliteMapSite[] = "http://www.flashearth.example/";

// Internet radio (a streaming service and its mirror).
inline constexpr char RadioRmnDzxl[] = "mms://radio1.streaming.example/rmnnews";
inline constexpr char RadioDzrh[] = "mms://radio1.streaming.example/dzrh";
inline constexpr char RadioRadyoNatin[] = "mms://radio2.streaming.example/radyonatin";
inline constexpr char RadioDwiz[] = "mms://radio2.streaming.example/dwiz";
inline constexpr char RadioDzbb[] = "mms://radio1.streaming.example/dzme";
inline constexpr char RadioDzrb[] = "mms://radio1.streaming.example/dzrb";

// Weather satellite and traffic pictures.
inline constexpr char SatellitePacific[] = "http://weather.university.example/QL/00Latest.jpg";
inline constexpr char SatelliteSouthEastAsia[] = "http://weather.university.example/SE/00Latest.jpg";
inline constexpr char SatelliteFarEast[] = "http://weather.university.example/FE/00Latest.jpg";
inline constexpr char SatelliteUsGulf[] = "http://satellite.weather-service.example/GIFS/HUIR.JPG";
inline constexpr char SatelliteNational[] = "http://agency.weather.example/wb/fcstsatpic.jpg";
inline constexpr char TrafficOrtigas[] = "http://camera.traffic.example/video1.jpg";

// Web sites opened in the user's default browser.
inline constexpr char SiteElmsteadProgramme[] = "http://www.elmstead.example/";
inline constexpr char SiteElmsteadTv[] = "http://tv.elmstead.example/";
inline constexpr char SiteKelvane[] = "http://www.kelvane.example/";
inline constexpr char SiteCommunity[] = "http://www.community.example/";
inline constexpr char SiteDaxmoor[] = "http://www.daxmoor.example/ndx.htm#";
inline constexpr char SiteOnlineBible[] = "http://www.online-bible.example/";
inline constexpr char SitePersonal[] = "http://www.preacher.example/";
inline constexpr char SiteBelievers[] = "http://www.believers.example/";
inline constexpr char SiteBlog[] = "http://blog.preacher.example/";
inline constexpr char SitePodcast[] = "http://www.talkcast.example/show/elmstead";
inline constexpr char Homepage[] = "http://vimora.freehost.example/";

}  // namespace Endpoints
