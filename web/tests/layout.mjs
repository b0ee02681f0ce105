// Checks of what a person would see wrong at a width: anything sticking out of the viewport (sideways scrolling),
// text cut off by its box, and controls too small for a fingertip.
export const widths = [{ name: 'phone', width: 360, height: 740 }, { name: 'desktop', width: 1280, height: 900 }];
export const analysisTabs = ['growth', 'breakdown', 'ranking', 'optimizer'];

export async function layoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const viewport = document.documentElement.clientWidth;
    const describe = (node) => `${node.tagName.toLowerCase()}${node.id ? `#${node.id}` : ''}.${node.className}` +
      ` "${(node.textContent ?? '').trim().slice(0, 30)}"`;
    if (document.documentElement.scrollWidth > viewport) faults.push(`page scrolls sideways: ${document.documentElement.scrollWidth} > ${viewport}`);
    for (const node of document.querySelectorAll('body *')) {
      const box = node.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      // Wide tables scroll inside their own box, which is itself within the page.
      const scroller = node.closest('.table-scroll');
      if (!scroller || scroller === node) {
        if (box.left < -0.5 || box.right > viewport + 0.5) faults.push(`outside the viewport: ${describe(node)} ${box.left}..${box.right}`);
      }
      const style = getComputedStyle(node);
      const clips = ['hidden', 'clip'].includes(style.overflowX) || ['hidden', 'clip'].includes(style.overflowY);
      if (clips && !node.classList.contains('chart') && node.textContent.trim() &&
          (node.scrollWidth > node.clientWidth + 1 || node.scrollHeight > node.clientHeight + 1)) {
        faults.push(`text clipped: ${describe(node)}`);
      }
      if (node.matches('button, select, input, summary, [role="tab"]') && node.closest('.table-scroll') === null &&
          (box.height < 40 || box.width < 40)) faults.push(`too small to touch: ${describe(node)} ${box.width}×${box.height}`);
    }
    return faults;
  });
}
