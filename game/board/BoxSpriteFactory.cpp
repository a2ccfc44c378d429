/*
 * Makes board pieces in two stages: the id is mapped to a piece kind, the kind picks the concrete
 * class, and the empty piece then takes on the id through its own initWithType. A failure at
 * either stage ends in null, so callers have one result to test.
 */
#include "game/board/BoxSpriteFactory.h"

#include "game/board/PieceKindRules.h"
#include "game/board/PieceKinds.h"

namespace {

BoxSprite* emptySpriteOf(PieceKind kind)
{
    // There is no default: a kind without a case here falls through to the null return, just as
    // None does, and its ids then yield no piece.
    switch (kind) {
    case PieceKind::Color: return ColorBoxSprite::create();
    case PieceKind::VerticalLine: return VerticalBoxSprite::create();
    case PieceKind::HorizontalLine: return HorizontalBoxSprite::create();
    case PieceKind::Bomb: return BombBoxSprite::create();
    case PieceKind::ColorBomb: return FiveBoxSprite::create();
    case PieceKind::ColorChangeBall: return ChanegColorBallSprite::create();
    case PieceKind::Block: return BlockBoxSprite::create();
    case PieceKind::FloorBoard: return BoardBoxSprite::create();
    case PieceKind::Treasure: return TreasureBoxSprite::create();
    case PieceKind::Ice: return IceBoxSprite::create();
    case PieceKind::Rock: return RockBoxSprite::create();
    case PieceKind::AddMoves: return AddMovesSprite::create();
    case PieceKind::Crown: return CrownBoxSprite::create();
    case PieceKind::BoxCover: return TBoxBoxSprite::create();
    case PieceKind::Mask: return MaskBoxSprite::create();
    case PieceKind::GoldenFloor: return GoldenFloorBoxSprite::create();
    case PieceKind::Stick: return NoExchangeStickSprite::create();
    case PieceKind::InfectionSource: return InfectionBlockBoxSprite::create();
    case PieceKind::Shell: return ShellObstacleSprite::create();
    case PieceKind::ChargeCover: return ChargeBoxSprite::create();
    case PieceKind::Walker: return ElfBoxSprite::create();
    case PieceKind::Butterfly: return ButterflyBoxSprite::create();
    case PieceKind::Conveyor: return ConvoyerBoxSprite::create();
    case PieceKind::None: break;
    }
    return nullptr;
}

} // namespace

BoxSprite* createBoxSpriteForId(CandyAndTargetID id)
{
    // The null test must come first because initWithType is called through the pointer. That call
    // is virtual, so the class chosen by kind can add its own setup.
    BoxSprite* piece = emptySpriteOf(PieceKindRules::kindOf(id));
    if (!piece || !piece->initWithType(id)) return nullptr;
    return piece;
}
