#pragma once

#include "app/ControlNames.h"
#include "playback/LiveChannels.h"

// The buttons of the live channels, in the order of LiveChannels::channel(i):
// each channel's button in LiveBcastBox and its small twin in
// MiniViewerButtons.
namespace LiveButtons {

struct Pair {
    const char* button;
    const char* mini;
};

inline constexpr Pair Of[LiveChannels::ChannelCount] = {
    {ControlName::VimoraLive1, ControlName::Vimora1},   {ControlName::VimoraLive2, ControlName::Vimora2},
    {ControlName::VimoraLive3, ControlName::Vimora3},   {ControlName::VimoraLive4, ControlName::Vimora4},
    {ControlName::DaxmoorLive1, ControlName::daxmoor1}, {ControlName::DaxmoorLive2, ControlName::daxmoor2},
    {ControlName::DaxmoorLive3, ControlName::daxmoor3},
};

}  // namespace LiveButtons
