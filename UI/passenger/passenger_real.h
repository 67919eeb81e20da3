#pragma once
// The realtime tab of the people-counting page: so far only its playing-channel registry (channel -> the pane
// handles showing it), which the video panes of screen 7 keep up to date
// and whose refresh_playing() the page's channel tree will follow.

#include "svc_types.h"

class PlayingChannelRegistry;

class PassengerReal {
public:
    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static PlayingChannelRegistry* PlayingRegistry();
};
