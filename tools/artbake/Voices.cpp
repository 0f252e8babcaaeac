// The cheering voices of the gameplay scene: nine short cartoon shouts from the formant synthesiser.
#include <string>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Formant.h"
#include "tools/artbake/Registry.h"

namespace tw::artbake {
namespace {

using Shout = std::vector<SpeechSegment>;

// Pitches in Hz, a bright child-like range; each shout rises to its stress and falls at the end.
const Shout kShouts[9] = {
    // "yay!"
    {{"y", 0.07, 330}, {"e", 0.16, 430}, {"i", 0.32, 300, 0.9}},
    // "woo-hoo!"
    {{"w", 0.06, 300}, {"u", 0.2, 400}, {"-", 0.04, 400}, {"h", 0.06, 420}, {"u", 0.38, 300}},
    // "wow!"
    {{"w", 0.08, 300}, {"a", 0.26, 420}, {"u", 0.22, 290, 0.8}},
    // "yippee!"
    {{"y", 0.05, 340}, {"i", 0.1, 380}, {"p", 0.06, 380}, {"i", 0.34, 470}, {"i", 0.1, 400, 0.6}},
    // "hooray!"
    {{"h", 0.06, 300}, {"u", 0.1, 320}, {"r", 0.08, 340}, {"e", 0.16, 450}, {"i", 0.28, 340, 0.85}},
    // "oh yeah!"
    {{"o", 0.2, 330},
     {"u", 0.05, 280},
     {"-", 0.05, 280},
     {"y", 0.05, 320},
     {"e", 0.18, 420},
     {"a", 0.24, 310}},
    // "whee!"
    {{"w", 0.07, 330}, {"i", 0.3, 520}, {"i", 0.25, 420, 0.7}},
    // "super!"
    {{"s", 0.1, 340, 0.8}, {"u", 0.16, 380}, {"p", 0.07, 380}, {"e", 0.09, 350}, {"r", 0.22, 300, 0.9}},
    // "go go go!"
    {{"g", 0.04, 330},
     {"o", 0.14, 340},
     {"-", 0.05, 340},
     {"g", 0.04, 370},
     {"o", 0.14, 380},
     {"-", 0.05, 380},
     {"g", 0.04, 420},
     {"o", 0.3, 380}},
};

Sound shout(int index) {
  const Shout& segments = kShouts[index];
  Sound voice = speak(segments, seedOf("voice") + index, 1.15);
  // A second, slightly higher voice makes a little crowd.
  Shout higher = segments;
  for (auto& s : higher) s.pitch *= 1.26;
  Sound friend_ = speak(higher, seedOf("voice friend") + index, 1.22);
  mixInto(voice, friend_, 0.012, 0.55);
  reverb(voice, 0.3, 0.5, 0.15);
  fadeEdges(voice, 0.005, 0.05);
  normalise(voice, 0.8);
  return voice;
}

std::vector<BakeJob> voices() {
  std::vector<BakeJob> jobs;
  for (int i = 0; i < 9; ++i) {
    std::string name = "voice" + std::to_string(i + 1) + ".mp3";
    jobs.push_back({name, [=](Output& o) { bakeSound(o, name, shout(i)); }});
  }
  return jobs;
}

const bool kRegistered = registerArea("gameplay voices", &voices);

}  // namespace
}  // namespace tw::artbake
