// Writes glTF binary models of a few hulls with bravik-cli, then loads each
// with the Khronos glTF validator (installed into tools/ by scripts/setup).
// Any error or warning fails; infos and hints are printed but allowed. The
// validator must also count every triangle bravik-cli reports and one draw
// call and material per panel. The validator does not look at the winding:
// the volume the triangles enclose, read from the file, must be the volume
// bravik-cli reports and positive, so every front face (counter-clockwise)
// faces outward and the units are metres.
//
// usage: node check_glb_with_gltf_validator.mjs BRAVIK_CLI FOLDER

import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(new URL("../../tools/package.json", import.meta.url));
let validator;
try {
    validator = require("gltf-validator");
} catch {
    console.error("gltf-validator is not installed in tools/node_modules: run scripts/setup");
    process.exit(1);
}

const [cli, folder] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });

// Each case: the design commands, the export options, and the panels the
// model has (one mesh each).
const pramBow20Planks = ["bottom half-width-fwd=0.3", "autoplank count=20 first=30 last=90"];
const cases = [
    { name: "default-solid", design: ["planks"], options: "", panels: 7 },
    { name: "default-shell-2mm-1to20", design: ["planks"], options: "form=shell thickness=2 scale=1:20", panels: 7 },
    { name: "pram-bow-20-planks-solid", design: pramBow20Planks, options: "", panels: 24 },
    { name: "pram-bow-20-planks-shell", design: pramBow20Planks, options: "form=shell thickness=1 scale=1:10", panels: 24 },
];

// The signed volume enclosed by the triangles of every mesh of a .glb file
// (divergence theorem), in the cube of the file's unit.
function enclosedVolume(bytes) {
    const jsonLength = bytes.readUInt32LE(12);
    const gltf = JSON.parse(bytes.toString("utf8", 20, 20 + jsonLength));
    const bin = 20 + jsonLength + 8;
    const view = (accessor) => {
        const v = gltf.bufferViews[accessor.bufferView];
        return bin + (v.byteOffset ?? 0) + (accessor.byteOffset ?? 0);
    };
    let volume = 0;
    for (const mesh of gltf.meshes)
        for (const primitive of mesh.primitives) {
            const positions = gltf.accessors[primitive.attributes.POSITION];
            const indices = gltf.accessors[primitive.indices];
            const at = (i, j) => bytes.readFloatLE(view(positions) + 12 * i + 4 * j);
            const corner = (k) => bytes.readUInt32LE(view(indices) + 4 * k);
            for (let k = 0; k < indices.count; k += 3) {
                const [a, b, c] = [corner(k), corner(k + 1), corner(k + 2)];
                volume += (at(a, 0) * (at(b, 1) * at(c, 2) - at(b, 2) * at(c, 1)) +
                    at(a, 1) * (at(b, 2) * at(c, 0) - at(b, 0) * at(c, 2)) +
                    at(a, 2) * (at(b, 0) * at(c, 1) - at(b, 1) * at(c, 0))) / 6;
            }
        }
    return volume;
}

const severities = ["error", "warning", "info", "hint"];
let failures = 0;
for (const c of cases) {
    const file = path.join(folder, `${c.name}.glb`);
    rmSync(file, { force: true });
    const commands = [...c.design, `export glb ${file} ${c.options}`.trim()];
    const said = execFileSync(cli, commands.flatMap((e) => ["-e", e]), { encoding: "utf8" });
    const [, triangles, cm3] = /export glb: .* \((\d+) triangles, closed, volume (\S+) cm3/.exec(said).map(Number);

    const bytes = readFileSync(file);
    const report = await validator.validateBytes(new Uint8Array(bytes), {
        uri: path.basename(file),
        format: "glb",
        maxIssues: 0,
        writeTimestamp: false,
    });
    const { numErrors, numWarnings, numInfos, numHints, messages } = report.issues;
    console.log(`${c.name}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} infos, ${numHints} hints; ` +
        `${report.info.totalTriangleCount} triangles, ${report.info.drawCallCount} draw calls`);
    for (const m of messages) console.log(`  ${severities[m.severity]} ${m.code} at ${m.pointer ?? "-"}: ${m.message}`);

    const wrong = [];
    if (numErrors + numWarnings > 0) wrong.push("errors or warnings");
    if (!(triangles > 0) || report.info.totalTriangleCount !== triangles)
        wrong.push(`${report.info.totalTriangleCount} triangles read, bravik-cli reported ${triangles}`);
    if (report.info.drawCallCount !== c.panels || report.info.materialCount !== c.panels)
        wrong.push(`${report.info.drawCallCount} draw calls and ${report.info.materialCount} materials, ` +
            `expected ${c.panels} panels`);
    const volume = enclosedVolume(bytes) * 1e6;  // m3 to cm3
    console.log(`  encloses ${volume.toPrecision(6)} cm3, bravik-cli reported ${cm3} cm3`);
    if (!(Math.abs(volume - cm3) <= 1e-5 * cm3)) wrong.push("not the volume reported, or faces turned inward");
    if (wrong.length > 0) {
        console.log(`  FAILED: ${wrong.join("; ")}`);
        ++failures;
    }
}
console.log(`gltf-validator: ${cases.length - failures} of ${cases.length} models clean`);
process.exit(failures === 0 ? 0 : 1);
