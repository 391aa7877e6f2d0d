// Streams a file for the tests as a streaming server of the engine's own would:
// the engine's stream output, over and over until the program is ended.
//
//   engine_stream_out FILE CHAIN [engine options...]
//
// CHAIN is the engine's stream output chain, e.g.
// "#std{access=http,mux=asf,dst=127.0.0.1:8090/live.asf}"; the options go to the
// engine as they are (--sout-asf-packet-size=1500, say). Prints "streaming" once
// the engine plays the file; exits 1 if it cannot.
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>
#include <vlc/vlc.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE CHAIN [engine options...]\n", argv[0]);
        return 2;
    }
    std::vector<const char*> options = {"--quiet", "--no-video-title-show"};
    for (int i = 3; i < argc; ++i)
        options.push_back(argv[i]);
    libvlc_instance_t* engine = libvlc_new(int(options.size()), options.data());
    libvlc_media_t* media = engine ? libvlc_media_new_path(engine, argv[1]) : nullptr;
    if (!media)
        return 1;
    const std::string chain = std::string(":sout=") + argv[2];
    libvlc_media_add_option(media, chain.c_str());
    libvlc_media_add_option(media, ":sout-keep");
    libvlc_media_add_option(media, ":input-repeat=65535");
    libvlc_media_player_t* player = libvlc_media_player_new_from_media(media);
    if (!player || libvlc_media_player_play(player) != 0)
        return 1;
    for (int i = 0; i < 100 && libvlc_media_player_get_state(player) != libvlc_Playing; ++i) {
        if (libvlc_media_player_get_state(player) == libvlc_Error)
            return 1;
        usleep(100 * 1000);
    }
    std::printf("streaming\n");
    std::fflush(stdout);
    // Until a signal ends the program.
    for (;;)
        pause();
}
