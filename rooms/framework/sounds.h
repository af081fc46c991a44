#pragma once

#include <string>

#include "engine/director.h"

namespace rooms {

inline void play(const std::string& file) { engine::audio().play(file); }

// What the handlers play on the spot.
constexpr const char* clickSound = "button_touch123.mp3";
constexpr const char* knockSound = "button_touch_Wood.mp3";
constexpr const char* putBackSound = "general_tools_back_to_place.mp3";
constexpr const char* onTargetSound = "open_the_popup.mp3";
constexpr const char* arrivalSound = "tool_aayu.mp3";
constexpr const char* whooshSound = "Pachhu_gayu.mp3";
constexpr const char* sparkleSound = "particles_sound.mp3";

/// A sound to be scheduled. Each cue is one timer: scheduling it while it is pending moves it.
struct Cue {
  const char* file;
};

inline constexpr Cue ToolCome_Sound{arrivalSound};
inline constexpr Cue ToolBack_Sound{whooshSound};
inline constexpr Cue ToolBack_Sound2{whooshSound};
inline constexpr Cue Touchwood_Sound{knockSound};
inline constexpr Cue ThrowTrash_Sound{"throw.mp3"};
inline constexpr Cue Dustbin_Sound{"metaldrop.mp3"};
inline constexpr Cue Shovel_Sound{"garden_shovel_hit_after_covering_sand.mp3"};
inline constexpr Cue Vel_Sound{"trees_shake2.mp3"};
inline constexpr Cue Scissor_Sound{"scissors.mp3"};
inline constexpr Cue Cement_Sound{"Cement.mp3"};
inline constexpr Cue Oven_Timer_Sound{"timer_clock_tick_loop12.mp3"};
inline constexpr Cue Oven_Done_Sound{"particles_sparkle12.mp3"};

/// One looping sound. Starting it again stops the earlier play, so none is ever orphaned.
class LoopSound {
 public:
  void start(const std::string& file) {
    stop();
    id_ = engine::audio().loop(file);
  }
  void pause() const { engine::audio().pause(id_); }
  void resume() const { engine::audio().resume(id_); }
  void stop() const { engine::audio().stop(id_); }

 private:
  engine::SoundId id_ = 0;
};

}  // namespace rooms
