/*
 * Turns battle events and direct calls into sounds and camera shakes. Init hooks the handlers to
 * GameEvents; each handler picks a record from the unit's settings, the powerup's parameters or
 * the audio config and hands it to the audio service on a named channel, or asks the current
 * cameras for a shake. Until Init has run the events give no feedback, while the money, ticket,
 * buy and castle upgrade calls do not depend on it. A missing service, config, settings entry or
 * entity ends the request silently, so callers need no checks of their own.
 */
#include "core/managers/FeedbackManager.h"

#include "battle/cameras/GameCameras.h"
#include "battle/drawing/WaveDrawCallback.h"
#include "battle/powerups/PowerupCard.h"
#include "battle/powerups/PowerupsManager.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/IAudioService.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {

constexpr const char* MONEY_SOURCE = "MoneySource";
// The loop has a channel of its own, so StopMoneySounds can end it without cutting off the
// one-shots on MONEY_SOURCE.
constexpr const char* MONEY_LOOP_SOURCE = "MoneyLoopSource";
constexpr const char* UI_SOURCE = "UISource";
constexpr const char* BATTLE_SOURCE = "BattleSource";
// Shared by unit preview descriptions and spawn lines, so both kinds of speech compete for one
// channel.
constexpr const char* UNITS_VOICE_SOURCE = "Units_VA_Source";
constexpr const char* CASTLE_BUILDING_SOURCE = "CastleBuilding";

// Written at the end of Init and read through IsInitialized. Init does not consult it, so a
// repeated call goes through all the subscriptions again.
StaticSlot<bool> g_initialized("FeedbackManager", false);

const AudioConfig* Audio() { return Configs::Get<AudioConfig>(); }

/// The kind's settings, or null when the registry has none for it.
const MortalEntitySettings* SettingsOf(MortalEntityType type) {
    // HasData comes first so that GetSettings is asked only about a registered type. Callers take
    // null to mean that there is nothing to play.
    return StatsManager::HasData(type) ? StatsManager::GetSettings(type) : nullptr;
}

const MortalEntitySettings* SettingsOf(const Entities::MortalEntity* entity) {
    return entity != nullptr ? SettingsOf(entity->GetMortalEntityType()) : nullptr;
}

// Uses PlaySource with looping off, whereas PlayConfigOnce and PlayOnceIfAny go through
// PlaySourceOnce. It does not look at the clip list, so an empty record is still passed to the
// service.
void PlayOn(const char* source, const AudioServiceData& data) {
    if (IAudioService* audio = Services::Audio()) audio->PlaySource(source, data, false);
}

/// A one-shot of one of the audio config's records on the named channel;
/// nothing without an audio service or a config.
void PlayConfigOnce(const char* source, AudioServiceData AudioConfig::*record) {
    IAudioService* audio = Services::Audio();
    const AudioConfig* config = Audio();
    // The member pointer is applied only once config is known to be non-null. That lets callers
    // name a record, such as &AudioConfig::BuySounds, without fetching the config themselves.
    if (audio != nullptr && config != nullptr) audio->PlaySourceOnce(source, config->*record);
}

void Shake(CameraShakePower power) {
    if (IGameCameras* cameras = GameCameras::Current()) cameras->ImpactShake(power, true);
}

// Taken off first, so a second Init in the same run subscribes once.
template <class... Args, class Binding>
void Resubscribe(VEvent<Args...>*& field, Binding binding) {
    // Converted once, so the removal and the addition use the same handler. Across two Init calls
    // the removal depends on both handlers comparing equal, so pass a binding that is the same
    // each time, as the static handlers are. The event is taken by reference because both steps
    // assign to it.
    const Handler<Args...> handler = binding;
    field = field - handler;
    field = field + handler;
}

}  // namespace

void FeedbackManager::Init() {

    Resubscribe(GameEvents::OnSpellDestinated, STATIC_HANDLER(FeedbackManager::OnSpellDestinated));
    Resubscribe(GameEvents::OnTowerCaptured, STATIC_HANDLER(FeedbackManager::OnTowerCaptured));
    Resubscribe(GameEvents::OnMortalEntityAttackStarted, STATIC_HANDLER(FeedbackManager::OnMortalEntityAttackStarted));
    Resubscribe(GameEvents::OnMortalEntityAttackCompleted,
                STATIC_HANDLER(FeedbackManager::OnMortalEntityAttackCompleted));
    Resubscribe(GameEvents::OnMortalEntityDestinationAttackCompleted,
                STATIC_HANDLER(FeedbackManager::OnMortalEntityDestinationAttackCompleted));
    Resubscribe(GameEvents::OnMortalEntityMainTargetAttackHitCompleted,
                STATIC_HANDLER(FeedbackManager::OnMortalEntityMainTargetAttackHitCompleted));
    Resubscribe(GameEvents::OnMortalEntityKilled, STATIC_HANDLER(FeedbackManager::OnMortalEntityKilled));
    Resubscribe(GameEvents::OnUnitPreviewShowed, STATIC_HANDLER(FeedbackManager::OnUnitPreviewShowed));
    Resubscribe(GameEvents::OnPlayerDrawnWave, STATIC_HANDLER(FeedbackManager::OnPlayerDrawnWave));
    Resubscribe(GameEvents::OnCastlePartBuildingStarted, STATIC_HANDLER(FeedbackManager::OnCastlePartBuildingStarted));
    Resubscribe(GameEvents::OnCastlePartBuildingPaused, STATIC_HANDLER(FeedbackManager::OnCastlePartBuildingPaused));
    Resubscribe(GameEvents::OnCastlePartBuildingStopped, STATIC_HANDLER(FeedbackManager::OnCastlePartBuildingStopped));
    Resubscribe(GameEvents::OnPowerupCardSelected, STATIC_HANDLER(FeedbackManager::OnPowerupCardSelected));
    Resubscribe(GameEvents::OnPowerupActivated, STATIC_HANDLER(FeedbackManager::OnPowerupActivated));

    // Set after the last subscription, so a true flag means that every handler above has been
    // hooked.
    g_initialized = true;
}

bool FeedbackManager::IsInitialized() { return *g_initialized; }

void FeedbackManager::PlayMoneySound(MoneySoundType type) {
    switch (type) {
        case MoneySoundType::SingleIn: PlayConfigOnce(MONEY_SOURCE, &AudioConfig::MoneyInSingleSounds); break;
        case MoneySoundType::SingleOut: PlayConfigOnce(MONEY_SOURCE, &AudioConfig::MoneyOutSingleSounds); break;
        case MoneySoundType::ManyIn: PlayConfigOnce(MONEY_SOURCE, &AudioConfig::MoneyInSounds); break;
        case MoneySoundType::ManyOut: PlayConfigOnce(MONEY_SOURCE, &AudioConfig::MoneyOutSounds); break;
        case MoneySoundType::Loop: {
            IAudioService* audio = Services::Audio();
            const AudioConfig* config = Audio();
            if (audio != nullptr && config != nullptr) {
                // The one case that loops. It runs on its own channel until StopMoneySounds stops
                // that channel, so whoever starts it has to end it.
                audio->PlaySource(MONEY_LOOP_SOURCE, config->MoneyLoopSounds, true);
            }
            break;
        }
    }
}

// Tickets have sounds for SingleIn and ManyOut only; SingleOut, ManyIn and Loop fall through
// without a sound. They share the money one-shot channel.
void FeedbackManager::PlayTicketSound(MoneySoundType type) {
    if (type == MoneySoundType::SingleIn) {
        PlayConfigOnce(MONEY_SOURCE, &AudioConfig::TicketsInSingleSounds);
    } else if (type == MoneySoundType::ManyOut) {
        PlayConfigOnce(MONEY_SOURCE, &AudioConfig::TicketsOutSounds);
    }
}

void FeedbackManager::StopMoneySounds() {
    if (IAudioService* audio = Services::Audio()) audio->StopSource(MONEY_LOOP_SOURCE);
}

void FeedbackManager::PlayBuySound() { PlayConfigOnce(UI_SOURCE, &AudioConfig::BuySounds); }

void FeedbackManager::PlayCastleStartUpgradingSounds() {
    PlayConfigOnce(UI_SOURCE, &AudioConfig::CastleStartUpgradingSounds);
}

void FeedbackManager::OnSpellDestinated(ArmyType army, MortalEntityType spellType) {
    (void)army;
    // Among spells only the fireball shakes the cameras; any other type passes without effect.
    if (spellType == MortalEntityType::FireballSpell) Shake(CameraShakePower::Hight);
}

void FeedbackManager::OnTowerCaptured(Entities::Tower* tower) {
    (void)tower;
    Shake(CameraShakePower::Medium);
}

// This handler and the next three differ only in the moment they pass on. They hand over the
// entity's type, not the entity, so nothing here holds on to a unit that may soon be gone.
void FeedbackManager::OnMortalEntityAttackStarted(Entities::MortalEntity* entity) {
    if (entity != nullptr) PlayAttackSound(entity->GetMortalEntityType(), AttackSound::AttackStart);
}

void FeedbackManager::OnMortalEntityAttackCompleted(Entities::MortalEntity* entity) {
    if (entity != nullptr) PlayAttackSound(entity->GetMortalEntityType(), AttackSound::AttackEnd);
}

void FeedbackManager::OnMortalEntityDestinationAttackCompleted(Entities::MortalEntity* entity) {
    if (entity != nullptr) PlayAttackSound(entity->GetMortalEntityType(), AttackSound::DestinatedEnd);
}

void FeedbackManager::OnMortalEntityMainTargetAttackHitCompleted(Entities::MortalEntity* entity) {
    if (entity != nullptr) PlayAttackSound(entity->GetMortalEntityType(), AttackSound::MainTargetHit);
}

void FeedbackManager::OnMortalEntityKilled(Entities::MortalEntity* entity, Entities::MortalEntity* killedBy) {
    (void)killedBy;
    // SettingsOf accepts a null entity and returns null for it, so this single test covers both a
    // missing entity and a type without settings.
    if (const MortalEntitySettings* settings = SettingsOf(entity)) PlayOn(BATTLE_SOURCE, settings->DieSounds);
}

void FeedbackManager::OnUnitPreviewShowed(MortalEntityType type, bool canUpgrade) {
    (void)canUpgrade;
    if (const MortalEntitySettings* settings = SettingsOf(type)) {
        PlayOn(UNITS_VOICE_SOURCE, settings->UnitDescriptionSound);
    }
}

void FeedbackManager::OnPlayerDrawnWave(WaveDrawCallback* wave) {
    const ISceneService* scene = Services::Scene();
    // Spawn lines belong to the game scene; a wave drawn in another scene stays silent. Without a
    // scene service the scene can't be told, so that is silent too.
    if (wave == nullptr || scene == nullptr || !scene->IsGameScene()) return;
    const MortalEntitySettings* settings = SettingsOf(wave->MortalEntityType);
    if (settings == nullptr) return;
    // One voice line per repeat interval, whichever size of group spoke last.
    if (settings->SingleSpawnSound.IsWithinRepeatInterval() ||
        settings->SmallGroupSpawnSound.IsWithinRepeatInterval() ||
        settings->HugeGroupSpawnSound.IsWithinRepeatInterval()) {
        return;
    }
    // The size of the group picks the line: a Count of 1 takes the single line, 3 the small group
    // line and 5 the huge group line. The bounds 2 and 4 both belong to the small group.
    const AudioServiceData& line = wave->Count == 1                      ? settings->SingleSpawnSound
                                   : wave->Count >= 2 && wave->Count <= 4 ? settings->SmallGroupSpawnSound
                                                                          : settings->HugeGroupSpawnSound;
    // Not looping: the new line takes the channel over from one still speaking.
    PlayOn(UNITS_VOICE_SOURCE, line);
}

void FeedbackManager::OnCastlePartBuildingStarted() {
    if (const AudioConfig* config = Audio()) PlayOn(CASTLE_BUILDING_SOURCE, config->CastleBuildSound);
}

void FeedbackManager::OnCastlePartBuildingPaused() {
    // Pausing and stopping act on a whole channel. Since the building sound has one to itself,
    // battle sounds and voices are unaffected.
    if (IAudioService* audio = Services::Audio()) audio->PauseSource(CASTLE_BUILDING_SOURCE);
}

void FeedbackManager::OnCastlePartBuildingStopped() {
    if (IAudioService* audio = Services::Audio()) audio->StopSource(CASTLE_BUILDING_SOURCE);
}

void FeedbackManager::OnPowerupCardSelected(PowerupCard* card) { PlayPowerupSound(card, PowerupSoundType::Selected); }

void FeedbackManager::OnPowerupActivated(PowerupCard* card) { PlayPowerupSound(card, PowerupSoundType::Activated); }

void FeedbackManager::PlayAttackSound(MortalEntityType type, AttackSound sound) {
    // The settings are looked up afresh for each sound, and a type without them plays nothing. The
    // switch then maps the moment of the attack to one record.
    const MortalEntitySettings* settings = SettingsOf(type);
    if (settings == nullptr) return;
    switch (sound) {
        case AttackSound::AttackStart: PlayOnceIfAny(BATTLE_SOURCE, settings->AttackStartSound); break;
        // AttackSound after the arrow is a field of the settings; the AttackSound in the case
        // label is the enum. The field holds the sound for the end of an attack, the start having
        // its own record.
        case AttackSound::AttackEnd: PlayOnceIfAny(BATTLE_SOURCE, settings->AttackSound); break;
        case AttackSound::DestinatedEnd: PlayOnceIfAny(BATTLE_SOURCE, settings->DestinationAttackSound); break;
        case AttackSound::MainTargetHit: PlayOnceIfAny(BATTLE_SOURCE, settings->MainTargetHitSound); break;
    }
}

void FeedbackManager::PlayPowerupSound(PowerupCard* card, PowerupSoundType sound) {
    if (card == nullptr || sound == PowerupSoundType::None) return;
    // The state is looked up for the Player side whatever card comes in. State and parameters can
    // each be null, and either one ends the call without a sound.
    IBasePowerupState* state = PowerupsManager::Get(card->Powerup, ArmyType::Player);
    if (state == nullptr) return;
    const CharmConfig::BasePowerupParameters* parameters = state->BaseParameters();
    if (parameters == nullptr) return;
    const CharmConfig::PowerupSounds& sounds = parameters->PowerupSounds;
    // None was turned away at the top, so the second branch stands for Activated. A new
    // PowerupSoundType value would also land there unless it gets a case of its own.
    PlayOnceIfAny(BATTLE_SOURCE, sound == PowerupSoundType::Selected ? sounds.SelectedSound : sounds.ActivatedSound);
}

void FeedbackManager::PlayOnceIfAny(const char* source, const AudioServiceData& data) {
    // A record without clips means that no sound is set up for this moment. Returning here keeps
    // the channel untouched instead of sending it an empty request.
    if (data.clips.empty()) return;
    if (IAudioService* audio = Services::Audio()) audio->PlaySourceOnce(source, data);
}

}  // namespace Vantu::Managers
