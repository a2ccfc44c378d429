/*
 * Builds and combines 4x4 matrices for placement, projection and viewing. Each factory starts from
 * the identity that a new Mat4 holds and overwrites only the elements it needs, so the rest must
 * stay at 0 or 1 as the default left them. Storage is column-major: elements 12 to 14 carry the
 * translation. The point and vector transforms both go through transformVec4 and differ in the w
 * they pass in.
 */
#include "engine/math/Mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::translation(const Vec3& t)
{
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scale(const Vec3& s)
{
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// Axis-angle rotation formula. The axis is normalized first, so its length does not matter. About
// +z by 90 degrees, m[1] is 1 and m[4] is -1, which takes (1, 0, 0) to (0, 1, 0).
Mat4 Mat4::rotation(const Vec3& axis, float radians)
{
    Vec3 n = axis.getNormalized();
    float c = std::cos(radians), s = std::sin(radians), t = 1.f - c;
    Mat4 r;
    r.m[0] = t * n.x * n.x + c;
    r.m[1] = t * n.x * n.y + s * n.z;
    r.m[2] = t * n.x * n.z - s * n.y;
    r.m[4] = t * n.x * n.y - s * n.z;
    r.m[5] = t * n.y * n.y + c;
    r.m[6] = t * n.y * n.z + s * n.x;
    r.m[8] = t * n.x * n.z + s * n.y;
    r.m[9] = t * n.y * n.z - s * n.x;
    r.m[10] = t * n.z * n.z + c;
    return r;
}

Mat4 Mat4::perspective(float fovY, float aspect, float zNear, float zFar)
{
    Mat4 r;
    // Half the field of view in radians is fovY * pi / 360; 90 degrees gives 1 / tan(45 degrees) =
    // 1.
    float f = 1.f / std::tan(fovY * 3.14159265358979f / 360.f);
    float range = zNear - zFar;
    r.m[0] = aspect != 0.f ? f / aspect : f;
    r.m[5] = f;
    // Visible points have negative z, and depth maps to -1..1 after the divide. With near 1 and
    // far 3, m[10] is -2 and m[14] is -3: z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    r.m[10] = range != 0.f ? (zFar + zNear) / range : -1.f;
    // Puts -z into w, so the later perspective divide shrinks distant points; m[15] must be 0 for
    // w to be exactly that.
    r.m[11] = -1.f;
    r.m[14] = range != 0.f ? 2.f * zFar * zNear / range : 0.f;
    r.m[15] = 0.f;
    return r;
}

// The view volume is centred on the origin: with width 800, x = 400 maps to 1 and x = -400 to -1.
// A zero extent falls back to a factor of 1 instead of dividing by zero.
Mat4 Mat4::orthographic(float width, float height, float zNear, float zFar)
{
    Mat4 r;
    r.m[0] = width != 0.f ? 2.f / width : 1.f;
    r.m[5] = height != 0.f ? 2.f / height : 1.f;
    float depth = zFar - zNear;
    r.m[10] = depth != 0.f ? -2.f / depth : 1.f;
    r.m[14] = depth != 0.f ? -(zFar + zNear) / depth : 0.f;
    return r;
}

Mat4 Mat4::lookAt(const Vec3& eye, const Vec3& target, const Vec3& up)
{
    // The z axis points from the target back to the eye, so the view looks along -z. `up` must not
    // be parallel to that direction, or the cross product below is zero and the x and y rows
    // collapse.
    Vec3 zAxis = (eye - target).getNormalized();
    Vec3 xAxis = up.cross(zAxis).getNormalized();
    Vec3 yAxis = zAxis.cross(xAxis);
    Mat4 r;
    // The axes are written as rows, which is the transpose and so the inverse of the camera's
    // rotation. The translation below then brings the eye itself to the origin.
    r.m[0] = xAxis.x; r.m[4] = xAxis.y; r.m[8] = xAxis.z;
    r.m[1] = yAxis.x; r.m[5] = yAxis.y; r.m[9] = yAxis.z;
    r.m[2] = zAxis.x; r.m[6] = zAxis.y; r.m[10] = zAxis.z;
    r.m[12] = -xAxis.dot(eye);
    r.m[13] = -yAxis.dot(eye);
    r.m[14] = -zAxis.dot(eye);
    return r;
}

Mat4 Mat4::fromAffine(const AffineTransform& t)
{
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

// Row of this matrix times column of `o`, so the product applies `o` first and this matrix second.
Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

bool Mat4::operator==(const Mat4& o) const
{
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i])
            return false;
    return true;
}

Vec4 Mat4::transformVec4(const Vec4& v) const
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vec3 Mat4::transformPoint(const Vec3& p) const
{
    Vec4 r = transformVec4(Vec4(p.x, p.y, p.z, 1.f));
    // The divide is skipped for w = 1, where it would change nothing, and for w = 0, where it has
    // no finite result.
    if (r.w != 0.f && r.w != 1.f)
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    return {r.x, r.y, r.z};
}

Vec3 Mat4::transformVector(const Vec3& v) const
{
    // With w = 0 the translation column drops out, as a direction must not move.
    Vec4 r = transformVec4(Vec4(v.x, v.y, v.z, 0.f));
    return {r.x, r.y, r.z};
}

// Adjugate divided by determinant: inv collects the signed 3x3 minors, already transposed. For a
// scale of (2, 4, 1), inv[0] is 4 and the determinant 8, so the first element becomes 0.5.
Mat4 Mat4::inverted() const
{
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero counts as singular; a tiny determinant still gives a result, with very
    // large elements.
    if (det == 0.f)
        return identity();
    Mat4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

// Drops z and the bottom row, so only a matrix that is purely 2D, such as one from fromAffine,
// comes back without loss.
AffineTransform Mat4::toAffine() const
{
    return {m[0], m[1], m[4], m[5], m[12], m[13]};
}

} // namespace engine
