// Particle definitions as Apple XML property lists in the usual particle-designer key layout.
// Keys are written in a fixed order, so the file is byte-stable.

#include "Draw.h"
#include "Generate.h"
#include "Writers.h"

#include <cstdio>
#include <sstream>

namespace ag {
namespace {

// Formats with exactly four decimals, so 1/3 becomes "0.3333" and -1 becomes "-1.0000". The fixed
// format keeps equal inputs byte-identical, and anything finer than 0.0001 is lost.
std::string real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// Collects key/value pairs in call order. finish() only wraps what has been gathered so far in the
// plist header and footer, so the order of calls is the order in the file.
class PlistWriter {
  public:
    // The ag:: prefix is needed: inside the class, plain real would find this member and not the
    // number formatter above.
    void real(const char* key, double v) { item(key, "<real>" + ag::real(v) + "</real>"); }
    void integer(const char* key, int v) { item(key, "<integer>" + std::to_string(v) + "</integer>"); }
    void string(const char* key, const std::string& v) { item(key, "<string>" + v + "</string>"); }
    std::string finish() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n" +
               body_.str() + "</dict>\n</plist>\n";
    }

  private:
    void item(const char* key, const std::string& value) {
        body_ << "\t<key>" << key << "</key>\n\t" << value << "\n";
    }
    std::ostringstream body_;
};

} // namespace

// Builds the whole file from the manifest parameters, with a default for each missing one. Keys
// are written in ASCII order, capitals before small letters, which is why radialAccelVariance
// precedes radialAcceleration; put a new key in its sorted place.
std::string makeParticle(const Entry& e) {
    const Params p(e.params);
    PlistWriter w;
    // Without an endColor the particles keep their startColor, and without either both ends are
    // white.
    const Rgba c0 = p.color("startColor", pal::white),
               c1 = p.color("endColor", p.color("startColor", pal::white));
    const double cv = p.num("colorVar", 0);
    const auto gravity = p.pair("gravity");
    const auto posVar = p.pair("posVar");
    // Only the exact words "radius" and "additive" switch these on; any other value falls back to
    // gravity mode and normal blending.
    const bool radius = p.str("mode", "gravity") == "radius";
    const bool additive = p.str("blend", "normal") == "additive";

    w.real("angle", p.num("angle", 90));
    w.real("angleVariance", p.num("angleVar", 0));
    w.integer("blendFuncDestination", additive ? 1 : 771);
    w.integer("blendFuncSource", 770);
    w.real("duration", p.num("duration", -1));
    w.real("emitterType", radius ? 1 : 0);
    // Alpha has its own parameters and is not taken from the colours. By default a particle goes
    // from 1 at the start to 0 at the end, so it fades out.
    w.real("finishColorAlpha", p.num("endAlpha", 0));
    w.real("finishColorBlue", c1.b);
    w.real("finishColorGreen", c1.g);
    w.real("finishColorRed", c1.r);
    w.real("finishColorVarianceAlpha", 0);
    // One colorVar value serves red, green and blue at both the start and the end, while the alpha
    // variance stays 0.
    w.real("finishColorVarianceBlue", cv);
    w.real("finishColorVarianceGreen", cv);
    w.real("finishColorVarianceRed", cv);
    // Falls back to size and then to 20, the same default as startParticleSize, so size=32 alone
    // gives a particle that stays at 32.
    w.real("finishParticleSize", p.num("endSize", p.num("size", 20)));
    w.real("finishParticleSizeVariance", p.num("endSizeVar", 0));
    w.real("gravityx", gravity.first);
    w.real("gravityy", gravity.second);
    w.real("maxParticles", p.num("max", 50));
    w.real("maxRadius", p.num("maxRadius", 0));
    w.real("maxRadiusVariance", p.num("maxRadiusVar", 0));
    w.real("minRadius", p.num("minRadius", 0));
    w.real("particleLifespan", p.num("life", 1));
    w.real("particleLifespanVariance", p.num("lifeVar", 0));
    w.real("radialAccelVariance", 0);
    w.real("radialAcceleration", p.num("radial", 0));
    w.real("rotatePerSecond", p.num("rotatePerSecond", 0));
    w.real("rotatePerSecondVariance", 0);
    w.real("rotationEnd", p.num("rotEnd", 0));
    w.real("rotationEndVariance", p.num("rotEndVar", 0));
    w.real("rotationStart", p.num("rotStart", 0));
    w.real("rotationStartVariance", p.num("rotStartVar", 0));
    w.real("sourcePositionVariancex", posVar.first);
    w.real("sourcePositionVariancey", posVar.second);
    w.real("sourcePositionx", 0);
    w.real("sourcePositiony", 0);
    w.real("speed", p.num("speed", 100));
    w.real("speedVariance", p.num("speedVar", 0));
    w.real("startColorAlpha", p.num("startAlpha", 1));
    w.real("startColorBlue", c0.b);
    w.real("startColorGreen", c0.g);
    w.real("startColorRed", c0.r);
    w.real("startColorVarianceAlpha", 0);
    w.real("startColorVarianceBlue", cv);
    w.real("startColorVarianceGreen", cv);
    w.real("startColorVarianceRed", cv);
    w.real("startParticleSize", p.num("size", 20));
    w.real("startParticleSizeVariance", p.num("sizeVar", 0));
    w.real("tangentialAccelVariance", 0);
    w.real("tangentialAcceleration", p.num("tangential", 0));
    w.string("textureFileName", p.str("texture"));
    if (p.has("embed")) {
        // The picture rides inside the file: a gzip stream of a PNG, in base64.
        Entry pic;
        // The embedded picture gets its own Entry so that drawPicture can treat it like a manifest
        // picture. It is square, embedSize pixels a side, and its params stay empty: the
        // particle's own parameters do not reach the recipe.
        pic.folder = e.folder;
        pic.name = p.str("texture");
        pic.recipe = p.str("embed");
        pic.width = pic.height = p.integer("embedSize", 32);
        pic.line = e.line;
        cairo_surface_t* s = drawPicture(pic);
        // A reader has to undo the layers in reverse: base64, then gzip, then PNG. The surface is
        // released only after encodePng has read it.
        w.string("textureImageData", base64(gzipBytes(encodePng(s))));
        cairo_surface_destroy(s);
    }
    return w.finish();
}

} // namespace ag
