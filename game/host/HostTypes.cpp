/*
 * Enters the host-side behaviours into the type registry, on the first call only. Types that host
 * answers look for take their name from HostTargets, so the registered name and the name searched
 * for stay one constant; the others use literal names.
 */
#include "game/host/HostTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/DevHostPanel.h"
#include "game/host/AdBtnAnime.h"
#include "game/host/AdShowIcon.h"
#include "game/host/QADMask.h"
#include "game/host/QAutomaticPollingAd.h"
#include "game/host/QOperateFunction.h"
#include "game/host/QPrivacyPolicy.h"
#include "game/host/QPP.h"
#include "game/host/ADCanvasInfo.h"
#include "game/host/ADCanvasIconInfo.h"
#include "game/host/QPPDetails.h"
#include "game/host/QPPLoad.h"

namespace ps::game {

// Each type describes its own fields (Describe, next to the class).
void RegisterHostTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call made while they run also returns at once.
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Register<ClientIdeMessage>("ClientIdeMessage");
    r.Register<DevHostPanel>("DevHostPanel");
    r.Register<QOperateFunction>("QOperateFunction");
    // Host answers find these by their registered names (HostTargets).
    r.Register<QADMask>(std::string(HostTargets::QADMask.name));
    r.Register<QAutomaticPollingAd>(std::string(HostTargets::QAutomaticPollingAd.name));
    r.Register<QPrivacyPolicy>(std::string(HostTargets::QPrivacyPolicy.name));
    r.Register<ADCanvasInfo>(std::string(HostTargets::ADCanvasInfo.name));
    r.Register<ADCanvasIconInfo>(std::string(HostTargets::ADCanvasIconInfo.name));
    // Literal names from here on, as these types have no entry in HostTargets.
    r.Register<AdBtnAnime>("AdBtnAnime");
    r.Register<QPP>("QPP");
    r.Register<QPPDetails>("QPPDetails");
    r.Register<QPPLoad>("QPPLoad");
    r.Register<AdShowIcon>("AdShowIcon");
    // This type and the next have no include named after them; a header above declares them.
    r.Register<AdShowSideBar>("AdShowSideBar");
    r.Register<AdShowTurn>("AdShowTurn");
}

} // namespace ps::game
