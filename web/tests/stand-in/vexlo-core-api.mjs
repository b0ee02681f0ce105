// A stand-in for the WebAssembly core, for the tests of the page itself: its layout, languages, messages and the
// commands its controls send. It computes nothing; its figures are fixed and every command is written down in
// `calls` for the test to read. The figures themselves are tested against the command-line tool with the real core.
const markup = '<img src=x onerror="window.injected=1">';

function hero(sn, name, nameEn) {
  return { place: sn % 100, sn, name, nameEn, titleCn: '风行者', titleEn: 'Windwalker', quality: 1 + (sn % 3),
    portrait: 'Image/Hero/portrait.gif' };
}

function item(sn, place, name, nameEn, price) {
  return { place, sn, name, nameEn, price, picture: 'Image/Item/item.gif', offered: place !== 12, text: `${name} ${price}` };
}

const records = {
  taverns: [
    { tavern: 1, name: '晨光酒馆', nameEn: 'Dawnlight Inn', hint: '晨光阵营 力量英雄', hintEn: 'Dawn side, strength heroes', heroes: Array.from({ length: 12 },
      (_, i) => hero(101 + i, i === 1 ? markup : `晨光英雄${i + 1}号`, i === 1 ? markup : `Dawn hero number ${i + 1}`)) },
    { tavern: 2, name: '暮色酒馆', nameEn: 'Duskfall Inn', heroes: [hero(201, '夜巡者', 'Night Warden')] },
  ],
  // shops without names, as the real core sends them: the page calls them by number
  shops: Array.from({ length: 12 }, (_, s) => ({ shop: s + 1,
    items: Array.from({ length: 12 }, (_, p) => item(1000 + s * 100 + p + 1, p + 1,
      `奇物${s + 1}-${p + 1}号长名字`, `Curio ${s + 1}-${p + 1} with a long name`, 100 * (p + 1))) })),
};

const stats = {
  hero: { HeroSN: 101, Level: 7, HeroName: '晨光英雄1号', HP: 1234, MP: 567, Strength: 30, Agility: 22, Intelligence: 18,
    BonusStrength: 6, BonusAgility: 0, BonusIntelligence: -3, DamageMin: 38, DamageMax: 44, DamageBonus: 12,
    BaseArmor: 3, BonusArmor: 5.5, TotalArmor: 8.4800000000000004, AttackSpeed: 125, AttackInterval: 1.36000001,
    HpRegain: 2.51999998, MpRegain: 1.03999996, TotalMoveSpeed: 310 },
  items: { PriceTotal: 2750 },
  derived: { damagePerHit: 53, attacksPerSecond: 0.73529411, dps: 38.970588235294116, ehp: 1861.8528000000001 },
};

// The statistics area's captions and tooltips as the model forms them; one carries markup.
const texts = {
  hp: '1234', mp: '567', level: '7', strength: '30+6', agility: '22', intelligence: '18+-3', damage: '38-44+12',
  armor: '3+ 5.5', inventory: '物品栏(2750)', hpRegenTip: '生命回复速度:2.52', mpRegenTip: '魔法回复速度:1.04',
  attackIntervalTip: `攻击速度(攻击间隔)${markup}`,
  attackTip: '攻击力:38-44+12\r种类:英雄\r范围:128\r速度:1.36(125%)',
  armorTip: '护甲:3+ 5.5(2.08)\r伤害减少:34%\r移动速度:310',
  attributesTip: '英雄属性:\r力量:\r--主要属性\r-每点增加1点伤害',
};

const skills = {
  HeroName: '晨光英雄1号', HeroNameEn: 'Dawn hero number 1', HeroTitleCN: '风行者', HeroTitleEn: 'Windwalker',
  HeroQuality: 1, AttackRange: 128, Skill1Name: '疾风步', Skill1Introduce: '向前疾行一段距离。', Skill1Note: '',
  Skill1Level1: '一级：移动三百码', Skill2Name: markup, Skill2Introduce: markup,
};

export async function openCore(bytes) {
  if (bytes.length === 0) throw new Error('数据包是空的。 The data bundle is empty.');
  const calls = [];
  let build = { hero: 101, level: 7, items: [1101, 1102, 0, 0, 0, 0], extras: [0, 0, 0, 0, 0, 0] };
  let changed = false;
  const command = (name) => (...args) => {
    calls.push([name, ...args]);
    // the fixed build stands for the first selection: a page opened on it has nothing to undo yet
    changed ||= name !== 'openFirstSelection';
    // shown back as sent, as a session would
    if (name === 'setExtras') build = { ...build, extras: args[0] };
    if (name === 'selectHero') build = { ...build, hero: args[0] };
    return { ok: true };
  };
  const core = {
    calls,
    records: () => records,
    hero: () => skills,
    state: () => ({ tavern: 1, shop: 1, build, canUndo: changed, canRedo: false, code: 'VX1-STANDIN', stats, texts,
      failures: [] }),
    breakdown: () => ({ ...stats, breakdown: { HP: [{ text: '初始生命', value: 150 }, { text: markup, value: 1234 }] } }),
    growth: () => Array.from({ length: 25 }, (_, i) => ({ ...stats, hero: { ...stats.hero, Level: i + 1, HP: 100 * (i + 1) } })),
    ranking: () => records.taverns.flatMap((t) => t.heroes).map((h) => ({ HeroSN: h.sn, HeroName: h.name, ...stats })),
    encode: () => 'VX1-STANDIN',
    // A code "VX1-GOOD…" holds level 9 of the build; "…OTHER" comes from another copy of the data.
    decode(code) {
      calls.push(['decode', code]);
      if (!String(code).startsWith('VX1-GOOD')) return { ok: false, refusal: `配装码无法识别：${code}\r配装未作任何改动` };
      return { ok: true, build: { ...build, level: 9 }, otherData: code.endsWith('OTHER'),
        notice: code.endsWith('OTHER') ? '配装代码来自另一份游戏数据\r已按本数据应用' : undefined };
    },
    // Searches "for ever" until the page cancels it, telling its share done, or answers at once for a budget of 1.
    optimize(options, onProgress) {
      calls.push(['optimize', options]);
      if (options.budget === 1) return { found: true, inventory: [1103, 1103], price: 600, goal: options.goal, value: 77.5,
        proven: true, evaluations: 12, ranked: [], hero: { ...stats.hero, HP: 1500 }, items: { PriceTotal: 600 } };
      for (let share = 0; ; share = (share + 0.99) / 2) {
        const until = performance.now() + 5;
        while (performance.now() < until);
        if (onProgress(share)) return { cancelled: true, found: false, proven: false, evaluations: 0, ranked: [] };
      }
    },
  };
  for (const name of ['openFirstSelection', 'selectTavern', 'selectHero', 'setLevel', 'stepLevel', 'openShop', 'buy', 'sell', 'setExtras',
    'apply', 'undo', 'redo']) core[name] = command(name);
  globalThis.standInCore = core;
  return core;
}
