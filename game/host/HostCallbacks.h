#pragma once
// The kinds of callback that wait on the receiver for a host answer.
#include <functional>
#include <string>
#include <vector>

#include "game/host/ChannelObj.h"
#include "game/host/Picture.h"
#include "game/host/RpkADInfo.h"

namespace ps::game {

using BoolCallback = std::function<void(bool)>;                              // video result, shortcut answer
using ChannelCallback = std::function<void(const ChannelObj&)>;              // channel profile
using PictureCallback = std::function<void(PictureRef)>;                     // picture or none
using RpkAdCallback = std::function<void(const RpkADInfo&)>;                 // ad parameters
using TextCallback = std::function<void(const std::string&)>;                // privacy text
using PathListCallback = std::function<void(const std::vector<std::string>&)>; // path list

} // namespace ps::game
