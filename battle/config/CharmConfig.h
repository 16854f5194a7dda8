#pragma once
#include <vector>

#include "core/types/BattleTypes.h"
#include "core/types/ArmyDrawSettings.h"
#include "battle/drawing/PowerupData.h"
#include "core/config/Config.h"
#include "core/services/audio/AudioServiceData.h"
#include <engine/serialization/FieldVisitor.h>

/// The tuning of the four powerups. Each has a default parameter set and
/// custom sets for single level types; the powerup asks for the set of the
/// level being played.
class CharmConfig : public Vantu::Configs::Config {
public:
    struct PowerupSounds {
        Vantu::AudioServiceData SelectedSound;
        Vantu::AudioServiceData ActivatedSound;

        VANTU_RECORD(SelectedSound, ActivatedSound)
    };

    /// The base of every parameter set: the level type it serves.
    struct PowerupsParametersByLevelType {
        Vantu::LevelType LevelType = Vantu::LevelType::None;

        VANTU_RECORD(LevelType)
    };

    /// What every powerup has, whatever its parameters.
    class BasePowerupParameters {
    public:
        virtual ~BasePowerupParameters() = default;

        /// At least 0.
        float BricksMultiplier = 1.0f;
        Vantu::PowerupData Data;
        CharmConfig::PowerupSounds PowerupSounds;

        virtual std::vector<const PowerupsParametersByLevelType*> GetCustomParameters() const = 0;
        virtual const PowerupsParametersByLevelType& GetDefaultParameters() const = 0;

        /// The first custom set for `currentLevelType` (the levels manager's
        /// current level type), else the default set.
        const PowerupsParametersByLevelType& GetParameters(Vantu::LevelType currentLevelType) const;
        /// The same for the level being played.
        const PowerupsParametersByLevelType& GetParameters() const;

        virtual void VisitFields(FieldVisitor& vantuVisitor) {
            ::Visit(vantuVisitor, "BricksMultiplier", BricksMultiplier);
            ::Visit(vantuVisitor, "Data", Data);
            ::Visit(vantuVisitor, "PowerupSounds", PowerupSounds);
        }
    };

    /// A powerup with its own parameter class `P`.
    template <class P> class PowerupParameters : public BasePowerupParameters {
    public:
        using Parameters = P;

        std::vector<const PowerupsParametersByLevelType*> GetCustomParameters() const override {
            std::vector<const PowerupsParametersByLevelType*> sets;
            sets.reserve(_customParameters.size());
            for (const P& set : _customParameters) sets.push_back(&set);
            return sets;
        }
        const PowerupsParametersByLevelType& GetDefaultParameters() const override { return _defaultParameters; }
        const P& GetParameters(Vantu::LevelType currentLevelType) const {
            return static_cast<const P&>(BasePowerupParameters::GetParameters(currentLevelType));
        }
        const P& GetParameters() const { return static_cast<const P&>(BasePowerupParameters::GetParameters()); }

        P _defaultParameters;
        std::vector<P> _customParameters;

        VANTU_FIELDS(BasePowerupParameters, _defaultParameters, _customParameters)
    };

    // All numbers of the parameter sets are at least 0.
    struct MeteorShowerParameters : PowerupsParametersByLevelType {
        float Radius = 0.0f;
        float UnitsDamage = 0.0f;
        float UnitsIntervalInS = 0.0f;
        float TowersDamage = 0.0f;
        float TowersIntervalInS = 0.0f;

        // The base's field comes first.
        VANTU_RECORD(LevelType, Radius, UnitsDamage, UnitsIntervalInS, TowersDamage, TowersIntervalInS)
    };
    struct StrongX2Parameters : PowerupsParametersByLevelType {
        float Health = 0.0f;
        float Damage = 0.0f;
        Vantu::ArmyDrawSettings DrawSettings;

        // The base's field comes first.
        VANTU_RECORD(LevelType, Health, Damage, DrawSettings)
    };
    struct SpeedX2Parameters : PowerupsParametersByLevelType {
        float AttackSpeed = 0.0f;
        float MoveSpeed = 0.0f;
        Vantu::ArmyDrawSettings DrawSettings;

        // The base's field comes first.
        VANTU_RECORD(LevelType, AttackSpeed, MoveSpeed, DrawSettings)
    };
    struct DoubleEnergyParameters : PowerupsParametersByLevelType {
        float Energy = 0.0f;

        // The base's field comes first.
        VANTU_RECORD(LevelType, Energy)
    };

    using MeteorShowerPowerupParameters = PowerupParameters<MeteorShowerParameters>;
    using StrongX2PowerupParameters = PowerupParameters<StrongX2Parameters>;
    using SpeedX2PowerupParameters = PowerupParameters<SpeedX2Parameters>;
    using DoubleEnergyPowerupParameters = PowerupParameters<DoubleEnergyParameters>;

    MeteorShowerPowerupParameters MeteorShowerPowerupSettings;
    StrongX2PowerupParameters StrongX2PowerupSettings;
    SpeedX2PowerupParameters SpeedX2PowerupSettings;
    DoubleEnergyPowerupParameters DoubleEnergyPowerupSettings;

    VANTU_FIELDS(Vantu::Configs::Config, MeteorShowerPowerupSettings, StrongX2PowerupSettings, SpeedX2PowerupSettings,
                 DoubleEnergyPowerupSettings)
};
