// The settings the edge tests play, loop and export at (the rate, the
// tempo tool's factor, the pitch in semitones, isolation), and the player
// set to one of them.
#pragma once

#include "PlayerTestSupport.h"

#include <cmath>
#include <ostream>

namespace tool_rows {

struct ToolRow
{
    const char* name;
    int rateHz;
    float tempo; // the tempo tool's factor, 1: off
    int semitones;
    bool isolation; // on, muting the left, as the loop tests do

    double pitch() const { return std::pow(2.0, semitones / 12.0); }
    bool vocoder() const { return tempo != 1.0f || semitones != 0; }
};

inline std::ostream& operator<<(std::ostream& os, const ToolRow& row)
{
    return os << row.name;
}

inline const ToolRow rows[] = {
    {"tools_off", 44100, 1.0f, 0, false},   {"tempo_0_8", 44100, 0.8f, 0, false},
    {"tempo_1_25", 44100, 1.25f, 0, false}, {"pitch_3", 44100, 1.0f, 3, false},
    {"isolation", 44100, 1.0f, 0, true},    {"tempo_0_8_pitch_3_isolation", 44100, 0.8f, 3, true},
    {"at_96_khz", 96000, 1.0f, 0, false},   {"at_96_khz_tempo_0_8_pitch_3", 96000, 0.8f, 3, false},
};

inline void apply(AudioPlayer& player, const ToolRow& row)
{
    if (row.tempo != 1.0f) {
        player.setHop(row.tempo);
        player.activateTempo(false);
    }
    if (row.semitones != 0) {
        player.setInterp(float(row.pitch()));
        player.activatePitch(false);
    }
    if (row.isolation) {
        player.activateSSS(false);
        player.setAzimuth(10);
    }
}

// Recording frames per output frame, as the chain advances now.
inline double chainStep()
{
    return double(player_test::stepAdvance()) / double(chain::hop);
}

} // namespace tool_rows
