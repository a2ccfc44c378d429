#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "qenCore/animation/BaseAniPlayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace cc {

class SpriteEx;

// The frame-clip player: plays one action of an ".actor" animation with a pool of sprites,
// one per frame module of the largest frame. The pool is sized once per animation; a frame
// needing fewer sprites hides the rest. The sprites are set up again only when the step
// changes (the dirty flag), which is also when a step's sound plays.
//
// Timeline: each advance adds the tick increment (the play rate, 1 by default) to the tick
// counter; the step ends when the counter reaches unit × (step duration + extra duration),
// the unit being GlobleConfig's animation time scale. Loops wrap; a play-once action stays
// on its last step (first, backwards) and reports its end once; a stopped player reports it
// on every advance.
class ClipAniPlayer : public BaseAniPlayer {
public:
    // Called for every sprite set up: (image path, sprite, player).
    using SpriteCallback = std::function<void(const std::string& imagePath, SpriteEx* sprite, ClipAniPlayer* player)>;
    using OverlayCreator = std::function<SpriteEx*(ClipAniPlayer* player)>;
    using OverlayUpdater = std::function<void(SpriteEx* source, SpriteEx* overlay)>;

    // The overlay sprites of one image mask: the first `used` were taken by the last rebuild.
    struct OverlapShaderSpriteData {
        int used = 0;
        std::vector<SpriteEx*> sprites;
    };

    // Null when the animation's data cannot be loaded.
    static ClipAniPlayer* create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static ClipAniPlayer* create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    static ClipAniPlayer* createWithData(std::shared_ptr<AnimationData> data, int classId, int actionId, int stepId,
                                         bool selfUpdate, AniPlayState state, AniPlayType type);

    // Smooth (true) or nearest filtering for every texture the clip players use.
    static bool sUseAntialiasTextures_;

    const std::shared_ptr<AnimationData>& getAnimationData() const { return _data; }
    const std::vector<SpriteEx*>& getSpritePool() const { return _sprites; }

    int getPlayerType() const override { return PlayerTypeClip; }
    engine::GLProgramState* getBaseGLProgramState() const override;
    BaseAniPlayer* clone(bool withChildren) const override;
    void reset() override;
    void resetAnimation(const AnimationID& id) override;
    void autoSetSequenceID() override;
    void setActionID(int actionId, bool force = false, int track = 0) override;
    int getActionCount() const override;
    int getSequenceCount() const override;
    int getSequenceCount(int actionId) const override;
    void setSequenceID(int stepId) override;
    int getSuitChangeID(int image) const override;
    void setSuitChange(int image, int suit) override;
    void clearSuitChangeData() override;
    void setFlippedX(bool flipped) override;
    bool isKeyFrameDataNeedToDeal() const override;
    int getKeyFrameBaseData(AnimationData::KeyFrameBaseType type) const override;
    int getKeyFrameBaseData(int action, int step, AnimationData::KeyFrameBaseType type) const override;
    int getKeyFrameCustomData(int key) const override;
    int getKeyFrameCustomData(int action, int step, int key) const override;
    engine::Rect getKeyFrameCustomZoneData(int key) const override;
    engine::Rect getKeyFrameCustomZoneData(int action, int step, int key) const override;
    bool isKeyFrameBaseDataExist(AnimationData::KeyFrameBaseType type) const override;
    bool isKeyFrameCustomDataExist(int key) const override;
    bool isKeyFrameCustomZoneDataExist(int key) const override;
    bool isKeyFrameBaseDataExist(int action, int step, AnimationData::KeyFrameBaseType type) const override;
    bool isKeyFrameCustomDataExist(int action, int step, int key) const override;
    bool isKeyFrameCustomZoneDataExist(int action, int step, int key) const override;
    engine::Rect getAttackBox() const override;
    engine::Rect getCollisionBox() const override;
    // Image paths pass through `function` (the language check) from the next rebuild.
    void setI18nFunc(I18nFunction function, const std::string& skinName) override;

    // The fragment shader every pool sprite draws with (empty: the engine's program); each
    // sprite gets its own program state of it.
    void setUseCustomFSHShader(const std::string& shaderName);
    const std::string& getCustomFSHShader() const { return _shaderName; }
    // Sets the uniform on the program state of every pool sprite.
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const engine::Vec2& value);
    void setUniformVec3(const std::string& name, const engine::Vec3& value);
    void setUniformVec4(const std::string& name, const engine::Vec4& value);
    void setUniformMat4(const std::string& name, const engine::Mat4& value);
    void setUniformTexture(const std::string& name, engine::Texture2D* texture);

    void setSpriteCallback(SpriteCallback callback) { _spriteCallback = std::move(callback); }

    // Overlay sprites drawn over the sprites of the images of one mask: the creator makes
    // them (pooled per mask), the updaters set each one up from its source sprite.
    void setOverlayCreator(int mask, OverlayCreator creator);
    void addOverlayUpdater(int mask, OverlayUpdater updater);
    void addLateOverlayUpdater(int mask, OverlayUpdater updater);
    const OverlapShaderSpriteData* getOverlayPool(int mask) const;

protected:
    ClipAniPlayer() = default;
    ~ClipAniPlayer() override;

    bool initWithData(std::shared_ptr<AnimationData> data, int classId, int actionId, int stepId, bool selfUpdate,
                      AniPlayState state, AniPlayType type);
    void applySettings(int actionId, int stepId, bool selfUpdate, AniPlayState state, AniPlayType type);
    void buildSpritePool();
    void rebuildIfDirty() override;
    void advanceTimeline() override;
    engine::Texture2D* textureFor(const std::string& path) const;
    engine::BlendFunc blendFor(const std::string& path) const;
    // Takes the next overlay sprite of `mask`, or null when none can be made.
    SpriteEx* takeOverlay(int mask, int zOrder);
    // Ends the play of a play-once action: the first time only, sets the flag and reports it.
    void finishOnce();
    template <typename Setter>
    void forEachProgramState(const Setter& setter);

    std::shared_ptr<AnimationData> _data;
    std::vector<SpriteEx*> _sprites; // children of the player
    std::string _shaderName;
    SpriteCallback _spriteCallback;
    I18nFunction _imagePathTranslation;
    std::map<int, OverlayCreator> _overlayCreators;
    std::map<int, std::vector<OverlayUpdater>> _overlayUpdaters;
    std::map<int, std::vector<OverlayUpdater>> _lateOverlayUpdaters;
    std::map<int, OverlapShaderSpriteData> _overlayPools;
};

} // namespace cc
