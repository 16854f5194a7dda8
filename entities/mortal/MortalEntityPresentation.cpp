// What a mortal entity shows: its bars, the damage and death colours of its
// renderers, the pooled effects it plays, its visual root and scale; and the
// parts on its children.
#include "entities/mortal/MortalEntity.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/LevelsManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/bars/EnergyBar.h"
#include "entities/bars/HealthBar.h"
#include "entities/bars/TimerBar.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EntityParticlesContainer.h"
#include "entities/effects/ParticlePoolable.h"
#include "entities/effects/SpawnParticles.h"
#include "entities/framework/MortalEntityPart.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/MortalEntityAnimator.h"
#include "entities/mortal/MountPoint.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/render/Material.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <stdexcept>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(MortalEntity, EntityPartial, _meshRenderers)

// ---- Bars ----

void MortalEntity::CreateBars() {
    ArmyType side = ArmyType::Neutral;
    const bool player = TryGetArmyType(side) && side == ArmyType::Player;
    const bool tower = GetMortalEntityType() == MortalEntityType::Tower;
    if (player) {
        CreateHealthBar(tower ? typeid(Bars::PlayerTowerHealthBar2D) : typeid(Bars::PlayerHealthBar2D));
    } else {
        CreateHealthBar(tower ? typeid(Bars::EnemyTowerHealthBar2D) : typeid(Bars::EnemyHealthBar2D));
    }
    if (ShowEnergy()) CreateEnergyBar(typeid(Bars::EnergyBar2D));
}

namespace {

// Gives back the bar held in `slot` (a re-registered entity's bar of its last
// side), then holds a pooled bar of `barClass` bound to `owner`; none when the
// pool's element is no bar of that kind.
template <class TBar>
TBar* TakeBar(Ref<TBar>& slot, std::type_index barClass, MortalEntity* owner) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return nullptr;
    if (TBar* old = slot.Get()) old->ReturnToPool();
    Pool::Poolable* element = pools->TakeElement(barClass, {});
    auto* bar = dynamic_cast<TBar*>(element);
    // An element of another kind is not kept, so it goes straight back.
    if (bar == nullptr && element != nullptr) element->ReturnToPool();
    slot = bar;
    if (bar != nullptr) bar->SetMortalEntity(owner);
    return bar;
}

}  // namespace

void MortalEntity::CreateHealthBar(std::type_index barClass) {
    // Without a pool service (a world with no battle) there is no bar to place.
    if (Services::Pools() == nullptr) return;
    TakeBar(_healthBar, barClass, this);
    _barOffset = Managers::LevelsManager::IsJourneyLevel() ? Vector3(0.0f, 1.5f, 0.0f) : Vector3(0.0f, 2.0f, 0.0f);
}

void MortalEntity::CreateEnergyBar(std::type_index barClass) { TakeBar(_energyBar, barClass, this); }

void MortalEntity::CreateTimerBar(float time) {
    if (Bars::TimerBar* bar = TakeBar(_timerBar, typeid(Bars::TimerBar2D), this)) bar->Init(time);
}

Bars::HealthBar* MortalEntity::GetHealthBar() const { return _healthBar.Get(); }
Bars::EnergyBar* MortalEntity::GetEnergyBar() const { return _energyBar.Get(); }
Bars::TimerBar* MortalEntity::GetTimerBar() const { return _timerBar.Get(); }

void MortalEntity::HideBars() {
    if (Bars::HealthBar* bar = _healthBar.Get()) bar->ReturnToPool();
    if (Bars::EnergyBar* bar = _energyBar.Get()) bar->ReturnToPool();
    if (Bars::TimerBar* bar = _timerBar.Get()) bar->ReturnToPool();
    UnassignBars();
}

void MortalEntity::UnassignBars() {
    _healthBar = nullptr;
    _energyBar = nullptr;
    _timerBar = nullptr;
}

void MortalEntity::UpdateBars() {
    if (Bars::HealthBar* bar = _healthBar.Get()) bar->SetMortalEntity(this);
    if (Bars::EnergyBar* bar = _energyBar.Get()) bar->SetMortalEntity(this);
    if (Bars::TimerBar* bar = _timerBar.Get()) bar->SetMortalEntity(this);
}

void MortalEntity::OnReturnToPoolBars() { HideBars(); }

// ---- Colour feedback ----

namespace {

// The default colour is the first renderer's material's "_BaseColor".
void ReadDefaultColor(const std::vector<Ref<Renderer>>& renderers, Color& defaultColor) {
    if (renderers.empty()) return;
    Renderer* first = renderers.front().Get();
    const Material* material = first != nullptr ? first->sharedMaterial() : nullptr;
    if (material != nullptr && material->HasProperty(MortalEntity::BASE_COLOR_FLOAT))
        defaultColor = material->GetColor(MortalEntity::BASE_COLOR_FLOAT);
}

}  // namespace

void MortalEntity::AwakeFeedback() {
    _mainPropertyBlock.Clear();
    ReadDefaultColor(_meshRenderers, _defaultColor);
}

void MortalEntity::ResetFeedback() {
    StopRoutine(_colorDamageCoroutine);
    _mainPropertyBlock.SetFloat(MATERIAL_DAMAGE_LERP_FLOAT, 0.0f);
    _mainPropertyBlock.SetFloat(MATERIAL_DIE_LERP_FLOAT, 0.0f);
    SetDefaultColor();
}

void MortalEntity::HitFeedback() {
    StopRoutine(_colorDamageCoroutine);
    if (gameObject()->activeInHierarchy()) _colorDamageCoroutine = StartRoutine(DamageColorRoutine());
}

Routine MortalEntity::DamageColorRoutine() {
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) co_return;
    const float duration = config->UnitsDamageColorTime;
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        lerp = duration > 0.0f ? lerp + Time::deltaTime() / duration : 1.0f;
        _mainPropertyBlock.SetFloat(MATERIAL_DAMAGE_LERP_FLOAT, config->UnitsDamageColorCurve.Evaluate(lerp));
        ApplyPropertyBlock();
        co_await NextFrame();
    }
    // A dying entity keeps the colour it died with.
    if (_mainPropertyBlock.GetFloat(MATERIAL_DIE_LERP_FLOAT) <= 0.0f) {
        _mainPropertyBlock.SetFloat(MATERIAL_DAMAGE_LERP_FLOAT, 0.0f);
        ApplyPropertyBlock();
    }
}

void MortalEntity::OnKilledByFeedback() {
    _mainPropertyBlock.SetFloat(MATERIAL_DIE_LERP_FLOAT, 1.0f);
    ApplyPropertyBlock();
}

void MortalEntity::SetBaseColor(const Color& color) {
    _mainPropertyBlock.SetColor(BASE_COLOR_FLOAT, color);
    _hasBaseColor = true;
    ApplyPropertyBlock();
}

void MortalEntity::SetDefaultColor() {
    _mainPropertyBlock.SetColor(BASE_COLOR_FLOAT, _defaultColor);
    _hasBaseColor = false;
    ApplyPropertyBlock();
}

// The entity's values join whatever else a renderer's block holds (a part's
// side colour). A renderer's own tint is its default colour: a model is a few
// parts in shades of its side's colour, and one colour over all of them
// would paint them alike; so the default colour leaves each part's tint.
void MortalEntity::ApplyPropertyBlock() {
    const float damage = _mainPropertyBlock.GetFloat(MATERIAL_DAMAGE_LERP_FLOAT);
    const float die = _mainPropertyBlock.GetFloat(MATERIAL_DIE_LERP_FLOAT);
    for (const Ref<Renderer>& entry : _meshRenderers) {
        Renderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        // In place: a flash writes every frame, and copying blocks of
        // different sizes would allocate.
        renderer->SetPropertyBlockFloat(MATERIAL_DAMAGE_LERP_FLOAT, damage);
        renderer->SetPropertyBlockFloat(MATERIAL_DIE_LERP_FLOAT, die);
        const MaterialPropertyBlock& block = renderer->propertyBlock();
        if (_hasBaseColor) {
            renderer->SetPropertyBlockColor(BASE_COLOR_FLOAT, _mainPropertyBlock.GetColor(BASE_COLOR_FLOAT));
        } else if (block.HasProperty(BASE_COLOR_FLOAT)) {
            const Material* material = renderer->sharedMaterial();
            const Color own = block.HasProperty("_Color") ? block.GetColor("_Color")
                              : material != nullptr && material->HasProperty(BASE_COLOR_FLOAT)
                                  ? material->GetColor(BASE_COLOR_FLOAT)
                                  : _defaultColor;
            renderer->SetPropertyBlockColor(BASE_COLOR_FLOAT, own);
        }
    }
}

// ---- Effects ----

ParticlePoolable* MortalEntity::PlayParticles(std::type_index effectClass, Vector3 offset, bool connect,
                                              bool standalone) {
    if (!standalone) {
        if (ParticlePoolable* playing = PlayingParticle(effectClass)) {
            playing->Reset();
            return playing;
        }
    }
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return nullptr;
    const Vector3 position = Position() + offset;
    auto* effect = dynamic_cast<ParticlePoolable*>(pools->TakeElement(
        effectClass, [position](Pool::Poolable* element) { element->transform()->SetPosition(position); }));
    if (effect == nullptr) return nullptr;
    if (connect) effect->ConnectTo(this, offset);
    if (!standalone) {
        _playingParticles.push_back({effectClass, Ref<ParticlePoolable>(effect), effect->UseCount()});
        if (!_watchParticles.IsRunning() && gameObject()->activeInHierarchy())
            _watchParticles = StartRoutine(WatchParticlesRoutine());
    }
    return effect;
}

ParticlePoolable* MortalEntity::TrackedEffect::Playing() const {
    ParticlePoolable* playing = effect.Get();
    if (playing == nullptr || playing->UseCount() != use || !playing->gameObject()->activeSelf()) return nullptr;
    return playing;
}

ParticlePoolable* MortalEntity::PlayingParticle(std::type_index effectClass) const {
    for (const TrackedEffect& entry : _playingParticles) {
        if (entry.type != effectClass) continue;
        if (ParticlePoolable* playing = entry.Playing()) return playing;
    }
    return nullptr;
}

// Runs only while something is tracked: an entity that plays nothing pays nothing per frame.
Routine MortalEntity::WatchParticlesRoutine() {
    while (!_playingParticles.empty()) {
        co_await NextFrame();
        std::erase_if(_playingParticles, [](const TrackedEffect& entry) { return entry.Playing() == nullptr; });
    }
}

void MortalEntity::StopParticle(std::type_index effectClass) {
    // Switched off, the effect gives itself back to its pool.
    if (ParticlePoolable* playing = PlayingParticle(effectClass)) playing->gameObject()->SetActive(false);
}

void MortalEntity::PlaySpawnParticles() {
    if (IsStandaloneEntity()) return;
    ArmyType side = ArmyType::Neutral;
    if (TryGetArmyType(side) && side == ArmyType::Player) {
        PlayParticles<SpawnParticlePlayer>();
    } else {
        PlayParticles<SpawnParticleEnemy>();
    }
}

void MortalEntity::PlayPowerUpGatesParticle() { PlayParticles<SpawnPowerUpGatesParticle>(); }

void MortalEntity::PlayAcidParticles() { PlayParticles<AcidParticle>(Vector3(0.0f, 1.0f, 0.0f), true); }

void MortalEntity::PlayHealEffect(Vector3 offset) { PlayParticles<HealParticle>(offset, true, true); }

void MortalEntity::OnReturnToPoolClearVFX() { _playingParticles.clear(); }

// ---- Visual root ----

void MortalEntity::AwakeVisual() {
    _listedRenderers = !_meshRenderers.empty();
    std::erase_if(_meshRenderers, [](const Ref<Renderer>& entry) { return entry.Get() == nullptr; });
    if (_meshRenderers.empty()) {
        CollectRenderers();
        if (_listedRenderers) Logger::LogException(std::runtime_error("Renderer for " + name() + " is't setted!"), this);
        _listedRenderers = false;
        // Found only now (the feedback woke first): the default colour is theirs.
        ReadDefaultColor(_meshRenderers, _defaultColor);
    }
    _visualParent = GetVisualParent();
    if (_visualParent == nullptr) return;
    _visualStartPosition = _visualParent->localPosition();
    _visualStartRotation = _visualParent->localRotation();
    _defaultScale = _visualParent->localScale();
}

// Our models are a few primitives each, some on tier objects beside the model:
// every renderer of the entity takes the colours and the side's material.
// The hit and shield effects and the seats (their markers) keep their own looks.
void MortalEntity::CollectRenderers() {
    _meshRenderers.clear();
    Transform* own = transform();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
        bool ownPart = true;
        for (Transform* at = renderer->transform(); at != nullptr && at != own; at = at->parent()) {
            if (at->GetComponent<EntityParticlesContainer>() != nullptr || at->GetComponent<MountPoint>() != nullptr) {
                ownPart = false;
                break;
            }
        }
        if (ownPart) _meshRenderers.emplace_back(renderer);
    }
}

// The animator's object is the visual root; without an animator the
// model's child, "Visual" in our templates, else the first child (an
// entity without children is its own).
Transform* MortalEntity::GetVisualParent() {
    if (MortalEntityAnimator* animator = GetMortalEntityAnimator()) {
        if (::Animator* engineAnimator = animator->GetAnimator()) return engineAnimator->transform();
    }
    Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (child->gameObject()->name() == VISUAL_CHILD_NAME) return child;
    }
    return own->childCount() > 0 ? own->GetChild(0) : own;
}

void MortalEntity::ResetVisual() {
    SetScaleFactor(1.0f, false);
    // An entity that is its own visual root keeps the place it was given.
    if (_visualParent == nullptr || _visualParent == transform()) return;
    _visualParent->SetLocalPosition(_visualStartPosition);
    _visualParent->SetLocalRotation(_visualStartRotation);
    _visualParent->SetLocalScale(_defaultScale);
}

Vector3 MortalEntity::GetVisualPosition() const {
    return _visualParent != nullptr ? _visualParent->position() : Position();
}

void MortalEntity::SetScaleFactor(float factor, bool animated) {
    _scaleMultiplier = factor;
    if (_scaleTween) _scaleTween->Stop();
    _scaleTween.reset();
    if (_visualParent == nullptr) return;
    const Vector3 target = _defaultScale * factor;
    if (!animated) {
        _visualParent->SetLocalScale(target);
        return;
    }
    _scaleTween = TweenExtensions::TweenTo01(this, SCALE_TWEEN_DURATION, [this, target](float value) {
                      if (_visualParent == nullptr) return;
                      const Vector3 current = _visualParent->localScale();
                      _visualParent->SetLocalScale(current + (target - current) * value);
                  })->SetEase(Ease::OutBack);
}

void MortalEntity::ApplyMainMaterial(const std::string& materialPath) {
    // Without a list in the template, parts added since creation join in.
    if (!_listedRenderers) CollectRenderers();
    for (const Ref<Renderer>& entry : _meshRenderers) {
        if (Renderer* renderer = entry.Get()) renderer->SetSharedMaterialPath(materialPath);
    }
}

// ---- Parts ----

void MortalEntity::AwakeParts() { InitPartsAt(this); }

void MortalEntity::InitPartsAt(MortalEntity* entity) {
    _parts.clear();
    if (entity == nullptr) return;
    for (MortalEntityPart* part : entity->GetComponentsInChildren<MortalEntityPart>(true)) {
        _parts.emplace_back(part);
        part->Init(this);
    }
}

void MortalEntity::ExecuteOnParts(const std::function<void(MortalEntityPart*)>& callback) {
    for (const Ref<MortalEntityPart>& entry : _parts) {
        if (MortalEntityPart* part = entry.Get()) callback(part);
    }
}

void MortalEntity::OnTakeFromPoolParts() {
    ExecuteOnParts([](MortalEntityPart* part) { part->OnReset(); });
}

void MortalEntity::OnDiedParts() {
    ExecuteOnParts([](MortalEntityPart* part) { part->OnEntityDied(); });
}

}  // namespace Vantu::Entities
