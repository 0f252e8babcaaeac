#pragma once
#include "tools/artbake/Synth.h"

namespace tw::artbake {

/// Ready voices shared by the tunes, jingles and effects.
namespace instruments {

Instrument chipLead();  ///< soft square lead with vibrato
Instrument bell();      ///< bright FM bell, long ring
Instrument marimba();   ///< wooden FM mallet, short
Instrument ePiano();    ///< mellow FM keys for chords
Instrument bass();      ///< round plucky bass
Instrument pad();       ///< slow detuned pad for ambience
Instrument flute();     ///< breathy sine-triangle lead
Instrument brass();     ///< bright saw brass for fanfares
Instrument musicBox();  ///< small high FM chime

}  // namespace instruments
}  // namespace tw::artbake
