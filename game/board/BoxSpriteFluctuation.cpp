/*
 * Turns a gathered list of pieces into small out-and-back moves, one direction per class. Each
 * fluctuation() only scales its lengths by s and its times by t and hands two opposite vectors to
 * the shared bump(), which does the work on the pieces. The lists are read here but not emptied,
 * so whoever gathered the pieces has to clear them before the next ripple.
 */
#include "game/board/BoxSpriteFluctuation.h"

#include "game/board/BoxSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"

// Moves to a cell end a bump under this tag (BoxSprite::stopLandingBounce).
static_assert(BoxSpriteFluctuationAbstract::kTag == BoxSprite::kRippleTag);

void BoxSpriteFluctuationAbstract::bump(engine::Vec2 out, float outSeconds, engine::Vec2 back, float backSeconds)
{
    // Pieces ahead of one that is still bumping have already been started when the loop returns;
    // those behind it stay still.
    for (BoxSprite* piece : items) {
        if (piece->getActionByTag(kTag)) return;
        // A landing bounce still running ends on the cell centre first: its moves to the
        // centre and the relative bump would otherwise add up and leave the piece off it.
        if (piece->getActionByTag(BoxSprite::kBounceTag)) {
            piece->stopActionByTag(BoxSprite::kBounceTag);
            piece->setPosition(BoxSprite::cellCentre(piece->row, piece->col));
        }
        // The delay is not scaled by the time factor. With default values and factor 1 a straight
        // bump holds the tag for 0.1 + 0.2 + 0.32 = 0.62 s, waiting time included.
        auto* seq = engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(outSeconds, out),
                                             engine::MoveBy::create(backSeconds, back),
                                             engine::CallFunc::create([] {}));
        seq->setTag(kTag);
        piece->runAction(seq);
    }
}

void UpFluctuation::fluctuation(float s, float t)
{
    // With s = 0.5 and t = 1 this is 10 units up in 0.2 s, then 10 down in 0.32 s.
    bump({0, distance * s}, outTime * t, {0, -distance * s}, backTime * t);
}

void Up2Fluctuation::fluctuation(float s, float t)
{
    constexpr float kUp = 14.f;
    constexpr float kDown = 10.f;
    bump({0, kUp * s}, outTime * t, {0, -kDown * s}, backTime * t);
}

void DownFluctuation::fluctuation(float s, float t)
{
    bump({0, -distance * s}, outTime * t, {0, distance * s}, backTime * t);
}

void LeftFluctuation::fluctuation(float s, float t)
{
    bump({-distance * s, 0}, outTime * t, {distance * s, 0}, backTime * t);
}

void RightFluctuation::fluctuation(float s, float t)
{
    bump({distance * s, 0}, outTime * t, {-distance * s, 0}, backTime * t);
}

void TopLeftFluctuation::fluctuation(float s, float t)
{
    // Diagonal bumps use outTime for both legs, so changing backTime does not affect them. At s =
    // 2, d is 10 on each axis.
    const float d = diagonalDistance * s;
    bump({-d, d}, outTime * t, {d, -d}, outTime * t);
}

void TopRightFluctuation::fluctuation(float s, float t)
{
    const float d = diagonalDistance * s;
    bump({d, d}, outTime * t, {-d, -d}, outTime * t);
}

void DownLeftFluctuation::fluctuation(float s, float t)
{
    const float d = diagonalDistance * s;
    bump({-d, -d}, outTime * t, {d, d}, outTime * t);
}

void DownRightFluctuation::fluctuation(float s, float t)
{
    const float d = diagonalDistance * s;
    bump({d, -d}, outTime * t, {-d, d}, outTime * t);
}
