/*
 * Builds a filled channel profile from loose values, moving the strings and the list out of their
 * by-value parameters. The parameters come in a different order from the members, while the
 * initialiser list follows the members, which is the order C++ initialises them in.
 */
#include "game/host/ChannelObj.h"

#include <utility>

namespace ps::game {

ChannelObj::ChannelObj(Channel initChannel_, Platform platform_, std::vector<bool> entranceArr_, bool moreGames_,
                       bool ysclBtn_, bool showMail_, bool showAdIcon_, bool showLogout_, bool showExit_,
                       bool showSideCard_, int safeSize_, int AGE_, std::string mail_, std::string SCIauthor_,
                       std::string SCInumber_)
    : initChannel(initChannel_),
      mail(std::move(mail_)),
      moreGames(moreGames_),
      ysclBtn(ysclBtn_),
      showMail(showMail_),
      showAdIcon(showAdIcon_),
      showLogout(showLogout_),
      showExit(showExit_),
      showSideCard(showSideCard_),
      platform(platform_),
      entranceArr(std::move(entranceArr_)),
      SCIauthor(std::move(SCIauthor_)),
      SCInumber(std::move(SCInumber_)),
      AGE(AGE_),
      safeSize(safeSize_) {}

} // namespace ps::game
