/*
 * Empties the bus one event at a time, because the events are separate static objects with no
 * common list to walk. An event added to EventsHolder needs its own line here too, or its
 * listeners survive the reset. GameStatics::Reset relies on this, while TaskDestroy clears a
 * single event itself and leaves the rest of the bus alone.
 */
#include "game/level/events_holder.h"

namespace rb {

void EventsHolder::RemoveAllListeners() {
    playerSpawnedMine.RemoveAllListeners();
    onStickmanDestroyed.RemoveAllListeners();
    onBodyPartCollicion.RemoveAllListeners();
    onBlockConnected.RemoveAllListeners();
    onMissionComplete.RemoveAllListeners();
    onMissionDefeat.RemoveAllListeners();
    onItemViewClicked.RemoveAllListeners();
    playerSpawnedAny.RemoveAllListeners();
    leftJoystickMoved.RemoveAllListeners();
    onLeftJoystickUp.RemoveAllListeners();
    rightJoystickMoved.RemoveAllListeners();
    rightJoystickUp.RemoveAllListeners();
    jumpClicked.RemoveAllListeners();
    onPunchClicked.RemoveAllListeners();
    weaponPicked.RemoveAllListeners();
    weaponThrowed.RemoveAllListeners();
    weaponTriggered.RemoveAllListeners();
    weaponTriggerExit.RemoveAllListeners();
    onPlayerKeepItem.RemoveAllListeners();
    onPlayerDropItem.RemoveAllListeners();
    onMeleeStucked.RemoveAllListeners();
    weaponSetInited.RemoveAllListeners();
    onObjectSpawned.RemoveAllListeners();
    onCritPunch.RemoveAllListeners();
    onKeySpaceDown.RemoveAllListeners();
    onCardWeaponUpdate.RemoveAllListeners();
    onBtnCamClicked.RemoveAllListeners();
}

}  // namespace rb
