#pragma once

#include <atomic>

// What screens and rooms hand to one another. None of it is saved between launches.
namespace app {

/// The room that the loading screen opens.
inline int level_count = 0;
/// 1 while a leave-room popup is open.
inline int open_check = 0;
/// True from the second launch on: the loading screen then asks for a store rating.
inline bool RateUsManage = false;
/// The window's height in pixels at launch.
inline float Device_Resosultion_Height = 0;
/// Whose turn it is among the praise voices of the hall and the piano room.
inline int app_cnt = 0;
/// The hue, in radians, of the backdrop of the bathroom's window close-up.
inline int hair_value = 0;
/// True once the host has reported a rewarded video ready, which it does from a thread of its own.
inline std::atomic<bool> LockManage = false;

}  // namespace app
